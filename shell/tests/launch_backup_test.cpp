/*
 * Runs the launch backup against real SQLite files in a temporary folder. Each test lays out a
 * data folder, calls run_launch_backup with that folder, a launch time in seconds and a report
 * stream, then looks at what is left on disk. The time is passed in, so the name of the new copy
 * is known beforehand. Checks cover the set of names in the backups folder, rows read back through
 * SQL, and the report, which stays empty unless the backup fails.
 */
#include "launch_backup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "temp_dir.h"

namespace tallowmere {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Runs SQL on a file and answers the first column of the first row as text.
std::string query(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string answer;
  // The create flag means that querying a missing file makes an empty one, so tests compare folder
  // names before they query a copy.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    const char* rest = sql.c_str();
    // Prepare moves rest past each statement, so the three statements of make_database run in
    // turn. The loop ends at the first statement that does not compile, or at a tail holding none.
    while (*rest && sqlite3_prepare_v2(db, rest, -1, &statement, &rest) == SQLITE_OK && statement) {
      // One step is enough to complete a CREATE, DELETE or INSERT. A NULL column is skipped
      // because std::string cannot be built from a null pointer.
      if (sqlite3_step(statement) == SQLITE_ROW && answer.empty() && sqlite3_column_text(statement, 0)) {
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      }
      sqlite3_finalize(statement);
    }
  }
  // Closing is needed even after a failed open, which can still hand back a handle. Any failure
  // shows up to the caller as an empty answer.
  sqlite3_close(db);
  return answer;
}

// Directory order is unspecified, so names go into a set. Every entry counts, which lets a
// comparison catch stray files too. A missing folder throws.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::string backup_name(std::int64_t seconds) { return "tallowmere-" + std::to_string(seconds) + ".db"; }

class LaunchBackup : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: each path below is built from one above it.
  TempDir temp;
  fs::path data_dir = temp.path() / "com.tallowmerelabs.tallowmere";
  fs::path database = data_dir / "tallowmere.db";
  fs::path backups = data_dir / "backups";
  std::ostringstream report;

  // May be called again on the same file: the DELETE leaves one row, holding the newest marker.
  // The marker is pasted into the SQL, so it must not contain a single quote.
  void make_database(const std::string& marker) {
    fs::create_directories(data_dir);
    query(database, "CREATE TABLE IF NOT EXISTS marker (v TEXT); DELETE FROM marker; INSERT INTO marker VALUES ('" +
                        marker + "')");
  }
  // The files hold plain text, not databases, so only their names matter. A first of 1700000000
  // with a count of 10 gives 1700000000 to 1700000009.
  void add_old_backups(std::int64_t first, int count) {
    fs::create_directories(backups);
    for (int i = 0; i < count; ++i) std::ofstream(backups / backup_name(first + i)) << "old";
  }
};

TEST_F(LaunchBackup, FirstLaunchIsSilent) {
  EXPECT_FALSE(run_launch_backup(data_dir, 1767225600, report).failed);
  // With nothing to copy, the backup must not create the data folder either.
  EXPECT_FALSE(fs::exists(data_dir));
  EXPECT_EQ(report.str(), "");

  EXPECT_FALSE(run_launch_backup(std::nullopt, 1767225600, report).failed);
  EXPECT_EQ(report.str(), "");
}

TEST_F(LaunchBackup, CopiesTheDatabaseUnderTheLaunchTime) {
  make_database("first");
  EXPECT_FALSE(run_launch_backup(data_dir, 1767225600, report).failed);
  EXPECT_EQ(names_in(backups), std::set<std::string>{"tallowmere-1767225600.db"});
  EXPECT_EQ(query(backups / "tallowmere-1767225600.db", "SELECT v FROM marker"), "first");
  EXPECT_EQ(report.str(), "");
}

TEST_F(LaunchBackup, KeepsTheTenNewestCopies) {
  make_database("eleventh");
  add_old_backups(1700000000, 10);
  // Ten old copies, 1700000000 to 1700000009, and the new 1700000010 make eleven; the oldest goes
  // and 1700000001 to 1700000010 stay.
  run_launch_backup(data_dir, 1700000010, report);
  std::set<std::string> expected;
  for (int i = 1; i <= 10; ++i) expected.insert(backup_name(1700000000 + i));
  EXPECT_EQ(names_in(backups), expected);
}

TEST_F(LaunchBackup, TwoLaunchesInOneSecondLeaveTheLaterCopy) {
  make_database("earlier");
  run_launch_backup(data_dir, 1767225600, report);
  make_database("later");
  // The same second gives the same file name, so the second copy has to replace the first instead
  // of failing on it.
  run_launch_backup(data_dir, 1767225600, report);
  EXPECT_EQ(names_in(backups), std::set<std::string>{"tallowmere-1767225600.db"});
  EXPECT_EQ(query(backups / "tallowmere-1767225600.db", "SELECT v FROM marker"), "later");
}

TEST_F(LaunchBackup, LeavesForeignNamesAndCopiesTakenBeforeARestoreAlone) {
  make_database("x");
  add_old_backups(1700000000, 10);
  for (const char* other : {"tallowmere-notes.txt", "other.db", "tallowmere-old.db", "tallowmere-before-restore-1600000000.db"}) {
    std::ofstream(backups / other) << "keep";
  }
  run_launch_backup(data_dir, 1800000000, report);
  // Eleven launch copies: the oldest goes. Names the shell does not write are not its to prune,
  // and a copy saved before a restore is counted among its own kind (one, of ten kept).
  std::set<std::string> expected{"tallowmere-notes.txt", "other.db", "tallowmere-old.db",
                                 "tallowmere-before-restore-1600000000.db", backup_name(1800000000)};
  for (int i = 1; i < 10; ++i) expected.insert(backup_name(1700000000 + i));
  EXPECT_EQ(names_in(backups), expected);
}

TEST_F(LaunchBackup, RemovesWhatACopyThatCouldNotFinishLeft) {
  make_database("x");
  fs::create_directories(backups);
  // A launch killed mid-copy leaves the copy's partial file and the journal SQLite kept beside it.
  for (const char* left : {"tallowmere-1700000000.db.partial", "tallowmere-1700000000.db.partial-journal",
                           "tallowmere-before-restore-1700000001.db.partial-journal"}) {
    std::ofstream(backups / left) << "half";
  }
  std::ofstream(backups / "notes.db.partial") << "not ours";
  run_launch_backup(data_dir, 1800000000, report);
  // notes.db.partial stays because what precedes its suffix is not the name of a copy. The extra
  // parentheses keep the macro from splitting the braces at their comma.
  EXPECT_EQ(names_in(backups), (std::set<std::string>{"notes.db.partial", backup_name(1800000000)}));
}

TEST_F(LaunchBackup, DeletesAReadOnlyOldestCopy) {
  make_database("x");
  add_old_backups(1700000000, 10);
  // On POSIX, deleting a file needs write permission on its folder, not on the file, so a
  // read-only copy must not stop the pruning.
  fs::permissions(backups / backup_name(1700000000), fs::perms::owner_read);
  run_launch_backup(data_dir, 1700000010, report);
  EXPECT_FALSE(fs::exists(backups / backup_name(1700000000)));
  EXPECT_EQ(names_in(backups).size(), 10u);
}

TEST_F(LaunchBackup, ReportsAFileInTheWayOfTheBackupFolderAndGoesOn) {
  make_database("x");
  // A regular file now sits at the path where the backups folder would be created.
  std::ofstream(backups) << "not a folder";
  const LaunchBackupOutcome outcome = run_launch_backup(data_dir, 1767225600, report);
  const std::string line = report.str();
  EXPECT_TRUE(outcome.failed);
  EXPECT_EQ("startup backup skipped: " + outcome.error + "\n", line);
  EXPECT_TRUE(line.starts_with("startup backup skipped: ")) << line;
  // Longer than the bare prefix and newline means the error text is not empty.
  EXPECT_GT(line.size(), std::string("startup backup skipped: \n").size());
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  EXPECT_TRUE(fs::is_regular_file(backups));
}

TEST_F(LaunchBackup, ACopyHoldsRowsStillInTheLogOfAKilledProcess) {
  fs::create_directories(data_dir);
  query(database, "PRAGMA journal_mode=WAL; CREATE TABLE entry (n INTEGER)");

  // The parent has no connection open at this point, since query closes its own; a SQLite
  // connection must not be carried across a fork.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The writer dies without closing, so its rows live only in tallowmere.db-wal.
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    // Without this, SQLite could copy the log into the main file during the inserts.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
    for (int i = 0; i < 500; ++i) {
      std::string sql = "INSERT INTO entry VALUES (" + std::to_string(i) + ")";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // SIGKILL cannot be caught, so no close or checkpoint runs, and the child never falls through
    // into the parent's checks.
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GT(fs::file_size(data_dir / "tallowmere.db-wal"), 0u);

  // The main file alone lacks the rows: a plain copy would lose them.
  fs::copy_file(database, temp.path() / "plain-copy.db");
  // The answer is 0 and not an error because the table itself reached the main file when query
  // closed its connection.
  EXPECT_EQ(query(temp.path() / "plain-copy.db", "SELECT count(*) FROM entry"), "0");

  run_launch_backup(data_dir, 1767225600, report);
  EXPECT_EQ(report.str(), "");
  const fs::path copy = backups / "tallowmere-1767225600.db";
  EXPECT_EQ(query(copy, "SELECT count(*) FROM entry"), "500");
  EXPECT_EQ(query(copy, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace tallowmere
