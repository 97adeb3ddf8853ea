/*
 * Checks how with_environment adds settings from environment variables to options that are already
 * set. The lookup is passed in as a function, so the tests never touch the real environment.
 */
#include "shell_options.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tallowmere {
namespace {

TEST(ShellOptions, ReadTheTestVariablesOnceAndKeepTheCommandLine) {
  const std::map<std::string, std::string> environment{
      {"TALLOWMERE_STARTUP_TRACE", ""},  // set, even empty, turns the trace on
      {"TALLOWMERE_TEST_SAVE_DIR", "/tmp/saved"},
      {"TALLOWMERE_TEST_PRINT_DIR", ""},  // an empty folder is no folder
  };
  // Answers null for an unset name, as getenv does, which keeps unset apart from empty. The
  // pointers stay valid because the map outlives the calls.
  auto lookup = [&](const char* name) -> const char* {
    auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
  };
  ShellOptions options = with_environment(ShellOptions{.automation = true}, lookup);
  EXPECT_TRUE(options.automation);
  EXPECT_TRUE(options.startup_trace);
  EXPECT_FALSE(options.console_to_stdout);
  EXPECT_EQ(options.test_save_dir, std::filesystem::path("/tmp/saved"));
  EXPECT_EQ(options.test_print_dir, std::nullopt);

  ShellOptions bare = with_environment({}, [](const char*) -> const char* { return nullptr; });
  EXPECT_FALSE(bare.automation || bare.startup_trace || bare.console_to_stdout);
  EXPECT_FALSE(bare.test_save_dir || bare.test_print_dir);
}

}  // namespace
}  // namespace tallowmere
