/*
 * Checks when a database error is reworded as "the disk is full", and that the wording reaches the
 * page through the SQL bridge. The first case feeds explain_disk_full() made-up errors and amounts
 * of free space. The FullDisk cases mount a 1 MiB tmpfs, fill it with fill() and then open or
 * write a database there, so the errors come from SQLite itself.
 */
#include "disk_full.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <fstream>
#include <vector>

#include "bridge_harness.h"
#include "sql_bridge.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

using testing::failure;
using testing::InlinePoster;
using testing::load;
using testing::ok;
using testing::TempDir;

const std::filesystem::path kDir = "/home/ann/.local/share/com.tallowmerelabs.tallowmere";
const char* const kFullText =
    "The disk is full, so Tallowmere cannot open or save its data in "
    "/home/ann/.local/share/com.tallowmerelabs.tallowmere. Free some space on that disk, then try again.";

TEST(DiskFull, SaysTheDiskIsFullAndWhereTheDataLives) {
  // Texts rather than strings in the table: GCC 12 warns (-Wmaybe-uninitialized, falsely) on the
  // strings of an initializer list of aggregates holding an Error.
  struct Case {
    const char* error;
    int code;
    // Free bytes on the disk, or empty when unknown. SQLITE_FULL is reworded either way, but an
    // I/O error only when the space is known and small: 32768 bytes counts as full, 50u << 20
    // (52,428,800) does not.
    std::optional<std::uintmax_t> available;
    const char* message;
  };
  const Case cases[]{
      {"database or disk is full", SQLITE_FULL, 0, kFullText},
      {"database or disk is full", SQLITE_FULL, std::nullopt, kFullText},
      {"disk I/O error", SQLITE_IOERR, 32768, kFullText},
      // An I/O error with room to spare is some other fault: its own words stay.
      {"disk I/O error", SQLITE_IOERR, 50u << 20, "disk I/O error"},
      {"disk I/O error", SQLITE_IOERR, std::nullopt, "disk I/O error"},
      {"UNIQUE constraint failed: t.id", SQLITE_CONSTRAINT, 0, "UNIQUE constraint failed: t.id"},
      {"the data directory cannot be determined", 0, 0, "the data directory cannot be determined"},
  };
  for (const auto& [error, code, available, message] : cases) {
    EXPECT_EQ(explain_disk_full(Error{error, code}, kDir, available).message, message) << error;
  }
}

// A real full disk: a small tmpfs (mounting needs root; elsewhere the case is skipped).
class FullDisk : public ::testing::Test {
 protected:
  TempDir temp;
  std::filesystem::path disk = temp.path() / "disk";
  std::filesystem::path data_dir = disk / "com.tallowmerelabs.tallowmere";
  // TearDown also runs after a skipped SetUp, so it needs to know whether there is anything to
  // unmount.
  bool mounted = false;

  void SetUp() override {
    std::filesystem::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    mounted = true;
  }
  void TearDown() override {
    // Detaching works even while a file on the disk is still open, and it comes before temp
    // removes its folder.
    if (mounted) umount2(disk.c_str(), MNT_DETACH);
  }
  void fill() {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'x');
    // Flushing each block brings the failure out at once instead of leaving it in the stream's
    // buffer. The loop ends at the first block that does not fit.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
};

TEST_F(FullDisk, OpeningANewDatabaseSaysTheDiskIsFull) {
  // Made while there is still room, so that opening the database is the step that fails.
  std::filesystem::create_directories(data_dir);
  fill();
  InlinePoster poster;
  SqlBridge bridge(data_dir, poster.poster());
  const std::string message = failure(load(bridge, "sqlite:tallowmere.db"));
  EXPECT_TRUE(message.starts_with("The disk is full")) << message;
  EXPECT_NE(message.find(data_dir.string()), std::string::npos) << message;
}

TEST_F(FullDisk, AnExistingDatabaseOnAFullDiskSaysTheDiskIsFull) {
  {
    // The inner scope closes this bridge before the disk is filled, so the second one opens the
    // file afresh.
    InlinePoster poster;
    SqlBridge bridge(data_dir, poster.poster());
    ok(load(bridge, "sqlite:tallowmere.db"));
    ok(testing::execute(bridge, "sqlite:tallowmere.db", "CREATE TABLE t (v TEXT)"));
  }
  fill();
  InlinePoster poster;
  SqlBridge bridge(data_dir, poster.poster());
  auto loaded = load(bridge, "sqlite:tallowmere.db");
  // Either step may be the one to fail. If the load succeeds, the insert adds 200,000 characters
  // of hex text, far more than the filled disk can take.
  std::string message = loaded.ok() ? failure(testing::execute(bridge, "sqlite:tallowmere.db",
                                                               "INSERT INTO t VALUES (hex(randomblob(100000)))"))
                                    : loaded.error().message;
  EXPECT_TRUE(message.starts_with("The disk is full")) << message;
}

}  // namespace
}  // namespace tallowmere
