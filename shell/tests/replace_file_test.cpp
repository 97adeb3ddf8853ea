#include "replace_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace tallowmere {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ReplaceFile, ReplacesWholeOrLeavesTheOldFile) {
  testing::TempDir temp;
  const fs::path file = temp.path() / "window.json";
  ASSERT_TRUE(replace_file_text(file, "first\n").ok());
  EXPECT_EQ(read(file), "first\n");

  // A write that fails halfway leaves the old content and no partial file behind.
  auto failed = replace_file(file, [](const fs::path& partial) -> Result<Done> {
    std::ofstream(partial) << "half";
    return Error{"no space left"};
  });
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, "no space left");
  EXPECT_EQ(read(file), "first\n");
  EXPECT_FALSE(fs::exists(partial_path(file)));

  // A partial file an interrupted run left is written over, then renamed into place.
  std::ofstream(partial_path(file)) << "stale";
  ASSERT_TRUE(replace_file_text(file, "second\n").ok());
  EXPECT_EQ(read(file), "second\n");
  EXPECT_EQ(partial_path(file).filename(), "window.json.partial");
  EXPECT_FALSE(fs::exists(partial_path(file)));

  // A folder that cannot be written keeps nothing and says why.
  EXPECT_FALSE(replace_file_text(temp.path() / "missing" / "window.json", "x").ok());
}

}  // namespace
}  // namespace tallowmere
