/*
 * Checks how database copies are named, and the commands that list, open and restore them. Each
 * command travels as a message through CommandBridge, which shares one data folder with SqlBridge,
 * and its reply is collected in a Pending. Before every command test the fixture writes a live
 * database at schema version 3 and copies at versions 2 and 4, then loads the live one. Restores
 * are therefore tried against a database that is already open.
 */
#include "launch_copies.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "bridge_harness.h"
#include "command_bridge.h"
#include "fake_platform.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::failure;
using testing::ok;
using testing::Pending;

TEST(LaunchCopies, KnowOnlyTheNamesTheShellWrites) {
  EXPECT_EQ(copy_name(CopyKind::Launch, 1767225600), "tallowmere-1767225600.db");
  EXPECT_EQ(copy_name(CopyKind::BeforeRestore, 1767225600), "tallowmere-before-restore-1767225600.db");
  auto launch = parse_copy_name("tallowmere-1767225600.db");
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->kind, CopyKind::Launch);
  EXPECT_EQ(launch->seconds, 1767225600);
  EXPECT_EQ(parse_copy_name("tallowmere-before-restore-5.db")->kind, CopyKind::BeforeRestore);
  // Each name breaks the pattern in one place: no number, letters among the digits, a further
  // suffix, another prefix, a minus sign, or too many digits. The nineteen-digit number would
  // still fit a signed 64-bit integer, so it is refused for its size and not because it overflows.
  for (const char* name : {"tallowmere.db", "tallowmere-.db", "tallowmere-old.db", "tallowmere-12a.db",
                           "tallowmere-1767225600.db.partial", "tallowmere-1767225600.db-wal", "x-1767225600.db",
                           "tallowmere--1.db", "tallowmere-1234567890123456789.db", "tallowmere-before-restore-.db"}) {
    EXPECT_FALSE(parse_copy_name(name)) << name;
  }
  EXPECT_EQ(iso_utc(1767225600), "2026-01-01T00:00:00Z");
}

// Writes a small database: one table of entries and the schema version it claims.
void write_database(const fs::path& file, const std::string& entry, int version) {
  // Closing the last connection folds the log into the main file, so the file is complete by
  // itself, yet it stays marked for write-ahead logging. An ASSERT that fails here returns from
  // this helper only, not from the test.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  const std::string sql = "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS entry (v TEXT); DELETE FROM entry; "
                          "INSERT INTO entry VALUES ('" + entry + "'); PRAGMA user_version = " + std::to_string(version);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Reads in binary so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class LaunchCopyCommands : public ::testing::Test {
 protected:
  const std::string kKey = std::string(64, 'k');
  const std::string kDb = "sqlite:tallowmere.db";
  // Members are built in this order and destroyed in reverse: the bridge goes before the platform
  // and the SQL bridge it was given, and the folder outlives them all.
  testing::TempDir temp;
  fs::path data_dir = temp.path() / "data";
  fs::path backups = data_dir / "backups";
  testing::InlinePoster poster;
  SqlBridge sql{data_dir, poster.poster()};
  testing::FakePlatform platform;
  CommandBridge bridge{kKey, platform, sql, data_dir};

  void SetUp() override {
    fs::create_directories(backups);
    write_database(data_dir / "tallowmere.db", "live", 3);
    write_database(backups / "tallowmere-1700000000.db", "older", 2);
    write_database(backups / "tallowmere-1700000100.db", "newer", 4);
    // Both copies were written moments ago; moving the older one back two hours makes its file
    // time agree with the order of the numbers in the names.
    fs::last_write_time(backups / "tallowmere-1700000000.db", fs::file_time_type::clock::now() - std::chrono::hours(2));
    std::ofstream(backups / "notes.db") << "not a copy";
    // The tests need the live database open, both to query it and to see a restore change it under
    // an open connection.
    ok(command("sql_load", {{"db", kDb}}));
  }

  // Sends one message with the fixture's key and returns its reply, so commands in a test run one
  // after the other. Failures come back as a Result for the test to judge.
  Result<json> command(const std::string& name, json args = json::object()) {
    Pending pending;
    bridge.dispatch("tallowmere://app/", json{{"key", kKey}, {"command", name}, {"args", std::move(args)}},
                    pending.reply());
    return pending.get();
  }
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    for (const json& copy : ok(command("launch_copies_list"))) names.push_back(copy["name"]);
    return names;
  }
  // Takes either the live database's name or a handle answered by launch_copy_open.
  json entries(const std::string& db) {
    return ok(command("sql_select", {{"db", db}, {"sql", "SELECT v FROM entry"}}));
  }
};

TEST_F(LaunchCopyCommands, ListsTheShellsCopiesNewestFirstWithTimeAndSize) {
  json list = ok(command("launch_copies_list"));
  // Two, not three: notes.db lies in the folder but is not named like a copy.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["name"], "tallowmere-1700000100.db");
  EXPECT_EQ(list[1]["name"], "tallowmere-1700000000.db");
  EXPECT_EQ(list[0]["sizeBytes"], fs::file_size(backups / "tallowmere-1700000100.db"));
  const std::string at = list[0]["modifiedAt"];
  EXPECT_EQ(at.size(), 20u) << at;  // 2026-12-18T02:13:12Z
  EXPECT_TRUE(at.ends_with("Z") && at[10] == 'T') << at;
}

TEST_F(LaunchCopyCommands, RefusesEveryNameNotListed) {
  // These are paths that climb out, files that are not copies, a well-formed name with no file
  // behind it, the full path of a real copy, and a value that is not a string.
  for (const json& name : {json("../tallowmere.db"), json("tallowmere.db"), json("notes.db"),
                           json("tallowmere-1700000000.db/../../tallowmere.db"), json("tallowmere-1.db"),
                           json(backups.string() + "/tallowmere-1700000000.db"), json(7)}) {
    for (const char* name_command : {"launch_copy_open", "launch_copy_restore"}) {
      EXPECT_FALSE(command(name_command, {{"name", name}}).ok()) << name_command << " " << name.dump();
    }
  }
  EXPECT_EQ(entries(kDb), json::parse(R"([{"v":"live"}])"));
}

TEST_F(LaunchCopyCommands, OpensACopyForReadingOnly) {
  const fs::path file = backups / "tallowmere-1700000000.db";
  const std::string before = bytes_of(file);
  const json handle = ok(command("launch_copy_open", {{"name", "tallowmere-1700000000.db"}}));
  ASSERT_TRUE(handle.is_string());
  EXPECT_EQ(entries(handle), json::parse(R"([{"v":"older"}])"));
  // Version 2 is the copy's own; the live database is at 3.
  EXPECT_EQ(ok(command("sql_select_rows", {{"db", handle}, {"sql", "PRAGMA user_version"}})),
            json::parse(R"({"columns":["user_version"],"rows":[[2]]})"));
  for (const char* write : {"INSERT INTO entry VALUES ('forged')", "DELETE FROM entry", "PRAGMA user_version = 9",
                            "CREATE TABLE more (v)", "DROP TABLE entry", "PRAGMA journal_mode = DELETE"}) {
    EXPECT_FALSE(command("sql_execute", {{"db", handle}, {"sql", write}}).ok()) << write;
    // The same writes go through select as well, since a statement that changes data could
    // otherwise slip in by the reading command.
    EXPECT_FALSE(command("sql_select", {{"db", handle}, {"sql", write}}).ok()) << write;
  }
  // The handle is no database the page can load for writing.
  EXPECT_FALSE(command("sql_load", {{"db", handle}}).ok());
  ok(command("sql_close", {{"db", handle}}));
  EXPECT_EQ(bytes_of(file), before);
  // The copy is marked for write-ahead logging, under which an ordinary open creates these two
  // files beside it. None may remain.
  EXPECT_FALSE(fs::exists(backups / "tallowmere-1700000000.db-wal"));
  EXPECT_FALSE(fs::exists(backups / "tallowmere-1700000000.db-shm"));
}

TEST_F(LaunchCopyCommands, RestoresACopyIntoTheOpenDatabaseAfterSavingIt) {
  const json answer = ok(command("launch_copy_restore", {{"name", "tallowmere-1700000000.db"}}));
  const std::string saved = answer.at("savedAs");
  EXPECT_TRUE(saved.starts_with("tallowmere-before-restore-")) << saved;
  // The open connection now reads the copy's data and version, still in write-ahead logging.
  EXPECT_EQ(entries(kDb), json::parse(R"([{"v":"older"}])"));
  // The schema version comes along with the rows: it was 3 before the restore and is now 2.
  EXPECT_EQ(ok(command("sql_select", {{"db", kDb}, {"sql", "PRAGMA user_version"}})), json::parse(R"([{"user_version":2}])"));
  EXPECT_EQ(ok(command("sql_select", {{"db", kDb}, {"sql", "PRAGMA journal_mode"}})), json::parse(R"([{"journal_mode":"wal"}])"));
  ok(command("sql_execute", {{"db", kDb}, {"sql", "INSERT INTO entry VALUES ('after')"}}));
  // What was replaced is listed, and holds the data as it was.
  EXPECT_EQ(listed()[0], saved);
  const json handle = ok(command("launch_copy_open", {{"name", saved}}));
  EXPECT_EQ(entries(handle), json::parse(R"([{"v":"live"}])"));
  // A second restore within the same second saves what it replaces under a name of its own.
  const std::string again = ok(command("launch_copy_restore", {{"name", "tallowmere-1700000000.db"}})).at("savedAs");
  EXPECT_NE(again, saved);
  EXPECT_EQ(entries(kDb), json::parse(R"([{"v":"older"}])"));
  // The state replaced this time was the restored row plus the one inserted after it, so this copy
  // holds both.
  EXPECT_EQ(entries(ok(command("launch_copy_open", {{"name", again}}))), json::parse(R"([{"v":"older"},{"v":"after"}])"));
}

TEST_F(LaunchCopyCommands, RefusesACopyFromANewerVersionAndChangesNothing) {
  // This copy claims version 4 while the live database is at 3.
  EXPECT_EQ(failure(command("launch_copy_restore", {{"name", "tallowmere-1700000100.db"}})),
            "That copy was made by a newer version of Tallowmere; it cannot be restored here.");
  EXPECT_EQ(entries(kDb), json::parse(R"([{"v":"live"}])"));
  // Still two copies: the refusal comes without leaving a before-restore copy behind.
  EXPECT_EQ(listed().size(), 2u);
}

TEST_F(LaunchCopyCommands, RefusesADamagedCopyInWordsAndChangesNothing) {
  // The text begins like a SQLite header, but the file is no database.
  std::ofstream(backups / "tallowmere-1700000200.db", std::ios::trunc) << "SQLite format 3 but not really";
  EXPECT_FALSE(command("launch_copy_restore", {{"name", "tallowmere-1700000200.db"}}).ok());
  EXPECT_EQ(entries(kDb), json::parse(R"([{"v":"live"}])"));
  // The two copies from SetUp and the damaged file, which is listed by its name; no before-restore
  // copy was added.
  EXPECT_EQ(listed().size(), 3u);
}

}  // namespace
}  // namespace tallowmere
