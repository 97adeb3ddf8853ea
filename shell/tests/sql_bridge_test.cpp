/*
 * Drives SqlBridge as its caller does: load a database by url, then run statements against that
 * url, with each answer or error text arriving through a Pending. Statements fail until their
 * database is loaded, and again once it is closed. Every fixture test has its own data folder and
 * bridge, and some look at the files on disk as well, to see what has left the write-ahead log.
 * The checkpoint rules are tested on a SqlConnection directly.
 */
#include "sql_bridge.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "bridge_harness.h"
#include "sql_connection.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

using nlohmann::json;
using testing::execute;
using testing::execute_rows;
using testing::failure;
using testing::InlinePoster;
using testing::load;
using testing::ok;
using testing::Pending;
using testing::select;
using testing::TempDir;

// Serves both as the url to load and as the name later calls use; the part after the colon is the
// file's name in the data folder.
constexpr const char* kDb = "sqlite:tallowmere.db";

class SqlBridgeTest : public ::testing::Test {
 protected:
  // Declared first so that it is destroyed last: the bridge goes before the poster it replies
  // through and before the folder its files are in.
  TempDir temp;
  std::filesystem::path data_dir = temp.path() / "com.tallowmerelabs.tallowmere";
  InlinePoster poster;
  SqlBridge bridge{data_dir, poster.poster()};
};

TEST_F(SqlBridgeTest, NewDatabaseIsCreatedInItsPrivateFolderInWalMode) {
  EXPECT_EQ(ok(load(bridge, kDb)), json(kDb));
  EXPECT_TRUE(std::filesystem::exists(data_dir / "tallowmere.db"));
  struct stat info{};
  ASSERT_EQ(stat(data_dir.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: owner only.
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  EXPECT_EQ(ok(select(bridge, kDb, "PRAGMA user_version")), json::parse(R"([{"user_version":0}])"));
  EXPECT_EQ(ok(select(bridge, kDb, "PRAGMA journal_mode")), json::parse(R"([{"journal_mode":"wal"}])"));
  // NORMAL (1): in WAL mode commits need no sync of their own, and stay safe.
  EXPECT_EQ(ok(select(bridge, kDb, "PRAGMA synchronous")), json::parse(R"([{"synchronous":1}])"));
}

TEST_F(SqlBridgeTest, OpensNoDatabaseBeforeItsGateOpens) {
  // The launch backup holds the gate: the file must not be touched before the copy is taken.
  int gates = 0;
  // Starts as true so that a gate which never runs fails the check below as well.
  bool existed_at_gate = true;
  bridge.open_after([&] {
    ++gates;
    existed_at_gate = std::filesystem::exists(data_dir / "tallowmere.db");
  });
  ok(load(bridge, kDb));
  ok(load(bridge, kDb));  // already open: nothing to wait for
  EXPECT_EQ(gates, 1);
  EXPECT_FALSE(existed_at_gate);
  EXPECT_TRUE(std::filesystem::exists(data_dir / "tallowmere.db"));
}

TEST_F(SqlBridgeTest, ExecuteAnswersRowsChangedAndTheNewRowId) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE goal (id INTEGER PRIMARY KEY, name TEXT)"));
  // The answer is a pair: rows changed, then the id of the row inserted last.
  EXPECT_EQ(ok(execute(bridge, kDb, "INSERT INTO goal (name) VALUES (?)", {"Roof"})), json::array({1, 1}));
  EXPECT_EQ(ok(execute(bridge, kDb, "INSERT INTO goal (name) VALUES (?)", {"Car"})), json::array({1, 2}));
  EXPECT_EQ(ok(execute(bridge, kDb, "UPDATE goal SET name = ?", {"x"})).at(0), 2);
  // A statement that changes no rows answers 0, not the count of the statement before it.
  EXPECT_EQ(ok(execute(bridge, kDb, "CREATE INDEX goal_name ON goal (name)")).at(0), 0);
}

TEST_F(SqlBridgeTest, ExecuteRowsBindsTheSharedValuesThenEachRowsOwnAsOneUnitOfATransaction) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE entry (id TEXT PRIMARY KEY, batch TEXT, cents INTEGER, rate REAL, note TEXT)"));
  // Six placeholders: two shared values, then four from each row. The first row binds b1, b1:r, 0,
  // 12345, 0.5 and the note, and its id is joined from b1:r and 0 into b1:r0.
  const char* insert = "INSERT INTO entry (batch, id, cents, rate, note) VALUES (?, ? || ?, ?, ?, ?)";
  ok(execute(bridge, kDb, "BEGIN IMMEDIATE"));
  EXPECT_EQ(ok(execute_rows(bridge, kDb, insert, {"b1", "b1:r"},
                            json::parse(R"([[0, 12345, 0.5, "Café \"Z\""], [1, -9007199254740991, 1e21, null]])"))),
            json::array({2, 2}));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT id, batch, cents, typeof(rate) AS rateType, note FROM entry ORDER BY rowid")),
            json::parse(R"json([{"id":"b1:r0","batch":"b1","cents":12345,"rateType":"real","note":"Café \"Z\""},
                                {"id":"b1:r1","batch":"b1","cents":-9007199254740991,"rateType":"real","note":null}])json"));

  // A row that fails (a repeated id, a row of the wrong length) leaves none of its rows written,
  // and the transaction goes on.
  EXPECT_EQ(failure(execute_rows(bridge, kDb, insert, {"b2", "b2:r"}, json::parse(R"([[0, 1, 0, null], [0, 2, 0, null]])"))),
            "UNIQUE constraint failed: entry.id");
  // Two shared values and a row of two make the four that are reported.
  EXPECT_EQ(failure(execute_rows(bridge, kDb, insert, {"b3", "b3:r"}, json::parse(R"([[0, 1, 0, null], [1, 2]])"))),
            "the statement takes 6 values but a row gave 4");
  ok(execute(bridge, kDb, "INSERT INTO entry (id) VALUES ('after')"));
  ok(execute(bridge, kDb, "COMMIT"));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT id FROM entry ORDER BY rowid")),
            json::parse(R"([{"id":"b1:r0"},{"id":"b1:r1"},{"id":"after"}])"));

  // Outside a transaction nothing is written: rows sent ahead of a statement whose failure
  // ended the transaction must not land on their own.
  EXPECT_EQ(failure(execute_rows(bridge, kDb, insert, {"b4", "b4:r"}, json::parse(R"([[0, 1, 0, null]])"))),
            "rows are written only inside a transaction");
  // Three rows: the two of the first batch and the one named after. Nothing of b2, b3 or b4 was
  // kept.
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT COUNT(*) AS n FROM entry")), json::parse(R"([{"n":3}])"));
  // No transaction is open here either, so the count of statements is checked before the
  // transaction is.
  EXPECT_EQ(failure(execute_rows(bridge, kDb, "SELECT 1; SELECT 2", json::array(), json::array())),
            "rows are run through exactly one statement");
}

TEST_F(SqlBridgeTest, HashesTextAsItsUtf8BytesInSql) {
  ok(load(bridge, kDb));
  // SQLite has no built-in function of this name, so the connection has to provide it. The
  // accented and Japanese text would give another digest in any encoding but UTF-8, and NULL stays
  // NULL.
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT sha256_hex(?) AS a, sha256_hex('') AS e, sha256_hex(?) AS u, sha256_hex(NULL) AS n",
                      {"abc", "Café – 日本"})),
            json::parse(R"([{"a":"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
                             "e":"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
                             "u":"ce243cf19c98957f78a030d1ba880a112a97afe489c0c1ae87462b3bd4decb1a","n":null}])"));
}

TEST_F(SqlBridgeTest, SelectKeysRowsByAliasAndMapsEachStorageClass) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE account (employer_match REAL, label TEXT, cents INTEGER, note TEXT)"));
  // 9007199254740991 is 2^53 - 1, the top of the range in which a JavaScript number holds every
  // integer exactly.
  ok(execute(bridge, kDb, "INSERT INTO account VALUES (?, ?, ?, ?)", {4.5, "Plan — 401(k)", 9007199254740991LL, nullptr}));
  json rows = ok(select(bridge, kDb,
                        "SELECT employer_match AS employerMatch, label, cents, note FROM account WHERE cents > ?",
                        {0}));
  EXPECT_EQ(rows, json::parse(R"json([{"employerMatch":4.5,"label":"Plan — 401(k)","cents":9007199254740991,"note":null}])json"));
}

TEST_F(SqlBridgeTest, SelectTextIsValidJsonWhateverTheStoredText) {
  ok(load(bridge, kDb));
  // Quotes, backslashes and control characters are escaped; a stored byte that is not UTF-8
  // becomes U+FFFD instead of breaking the answer; each statement keys its own columns.
  json rows = ok(select(bridge, kDb,
                        "SELECT ? AS \"odd \"\"key\"\"\", CAST(x'41ff42e282' AS TEXT) AS broken, 0.1 AS r;"
                        "SELECT -0.5 AS r, -9007199254740991 AS n",
                        {"a\"b\\c\n\t\x01é€😀"}));
  // Bytes 41 and 42 are A and B, and ff is never valid UTF-8. The closing e2 82 begins a
  // three-byte character whose end is missing, and gives one U+FFFD, not two. The doubled quotes
  // in the alias are SQL's way to write one.
  EXPECT_EQ(rows, json::parse(R"json([{"odd \"key\"":"a\"b\\c\n\t\u0001é€😀","broken":"A\ufffdB\ufffd","r":0.1},
                                      {"r":-0.5,"n":-9007199254740991}])json"));
}

TEST_F(SqlBridgeTest, SelectAsListsNamesEachColumnOnceAndKeepsRowOrderAndTypes) {
  constexpr auto kLists = SqlConnection::RowShape::Lists;
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE entry (n INTEGER, label TEXT, rate REAL)"));
  ok(execute(bridge, kDb, "INSERT INTO entry VALUES (3, 'c \"q\"', NULL), (1, 'a', 0.5), (2, NULL, -1e300)"));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT n, label AS \"the label\", rate FROM entry ORDER BY n DESC", json::array(), kLists)),
            json::parse(R"json({"columns":["n","the label","rate"],
                                "rows":[[3,"c \"q\"",null],[2,null,-1e300],[1,"a",0.5]]})json"));
  // No row matches, and then the column list is empty as well: a caller cannot read column names
  // from an empty result.
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT n FROM entry WHERE n > ?", {9}, kLists)),
            json::parse(R"({"columns":[],"rows":[]})"));
  // Rows of two statements would need two column lists.
  EXPECT_EQ(failure(select(bridge, kDb, "SELECT 1 AS a; SELECT 2 AS b", json::array(), kLists)),
            "the rows of several statements cannot share one column list");
  EXPECT_EQ(failure(select(bridge, kDb, "SELECT x'00' AS raw", json::array(), kLists)), "unsupported datatype: BLOB");
}

TEST_F(SqlBridgeTest, ALargeCommitReachesTheDatabaseFileOnceTheConnectionIsIdle) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE blob_text (body TEXT)"));
  // Inside one transaction the whole insert reaches the log as a single commit. Each blob of 2000
  // bytes becomes 4000 hex characters, and 1500 of them make 6,000,000.
  ok(execute(bridge, kDb, "BEGIN"));
  // About 6 MB: well past the size at which the log is copied back into the file.
  ok(execute(bridge, kDb,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
             "INSERT INTO blob_text SELECT hex(randomblob(2000)) FROM n"));
  ok(execute(bridge, kDb, "COMMIT"));
  // The call after the commit is answered from the log; the copy into the file follows when no
  // call comes.
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT count(*) AS n FROM blob_text")), json::parse(R"([{"n":1500}])"));
  const auto file = data_dir / "tallowmere.db";
  // The copy happens in the background, so the file size is polled: at most 200 waits of 50 ms,
  // ten seconds in all, ending as soon as the file has grown.
  for (int wait = 0; wait < 200 && std::filesystem::file_size(file) <= 6'000'000u; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_GT(std::filesystem::file_size(file), 6'000'000u);
}

TEST(SqlConnectionCheckpoint, IsDueOnlyOutsideATransactionAndOverdueWhenTheLogGrowsFar) {
  TempDir temp;
  auto opened = SqlConnection::open(temp.path() / "grown.db");
  ASSERT_TRUE(opened);
  SqlConnection& db = *opened.value();
  using Need = SqlConnection::CheckpointNeed;
  // Pages of 4 KiB: rows of 2 KB of text, two to a page.
  auto write_pages = [&](int pages) {
    // A blob of 1000 bytes becomes 2000 characters, so two rows fill a page and 1200 pages take
    // 2400 rows. A failed ASSERT leaves only this lambda, not the test.
    auto written = db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                              "INSERT INTO t SELECT hex(randomblob(1000)) FROM n",
                              json::array({pages * 2}));
    ASSERT_TRUE(written) << written.error().message;
  };
  ASSERT_TRUE(db.execute("CREATE TABLE t (body TEXT)", json::array()));
  // Creating a table writes far too little to the log to make a checkpoint due.
  EXPECT_EQ(db.checkpoint_need(), Need::None);

  ASSERT_TRUE(db.execute("BEGIN", json::array()));
  write_pages(1200);
  EXPECT_EQ(db.checkpoint_need(), Need::None);  // never inside a transaction
  ASSERT_TRUE(db.execute("COMMIT", json::array()));
  // About 1200 pages, near 5 MB, are now committed: enough to be copied at the next quiet moment,
  // not enough to hold up a call.
  EXPECT_EQ(db.checkpoint_need(), Need::WhenIdle);
  // Runs the checkpoint that is due, after which no need may remain.
  db.checkpoint_if_due();
  EXPECT_EQ(db.checkpoint_need(), Need::None);

  write_pages(17'000);
  // Some 17,000 pages are near 70 MB, too much to go on waiting for an idle moment.
  EXPECT_EQ(db.checkpoint_need(), Need::Now);
}

TEST_F(SqlBridgeTest, FailsWithTheTextsThePageShows) {
  // The error repeats the url as it was given.
  EXPECT_EQ(failure(load(bridge, "postgres://localhost/db")), "invalid connection url: postgres://localhost/db");
  EXPECT_EQ(failure(execute(bridge, "sqlite:other.db", "SELECT 1")), "database sqlite:other.db not loaded");
  EXPECT_EQ(failure(select(bridge, "sqlite:other.db", "SELECT 1")), "database sqlite:other.db not loaded");

  ok(load(bridge, kDb));
  EXPECT_EQ(failure(select(bridge, kDb, "SELEC 1")), "near \"SELEC\": syntax error");
  EXPECT_EQ(failure(select(bridge, kDb, "SELECT x'00ff' AS raw")), "unsupported datatype: BLOB");
  ok(execute(bridge, kDb, "CREATE TABLE t (id TEXT PRIMARY KEY)"));
  ok(execute(bridge, kDb, "INSERT INTO t VALUES (?)", {"a"}));
  // SQLite's own message is passed on, naming the table and column.
  EXPECT_EQ(failure(execute(bridge, kDb, "INSERT INTO t VALUES (?)", {"a"})), "UNIQUE constraint failed: t.id");
}

TEST_F(SqlBridgeTest, RefusesNamesOutsideTheDataDirectoryAndMismatchedValues) {
  // Only a plain file name is accepted. Empty names, parent folders, absolute paths and
  // backslashes are refused, and so is a subfolder inside the data folder, which keeps the backups
  // from being loaded this way.
  for (const char* url : {"sqlite:", "sqlite:../escape.db", "sqlite:/tmp/abs.db", "sqlite:a/../../b.db", "sqlite:..",
                          "sqlite:backups/tallowmere-1767225600.db", "sqlite:a\\b.db"}) {
    EXPECT_EQ(failure(load(bridge, url)), std::string("invalid connection url: ") + url);
  }
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE t (a, b)"));
  // A missing value would otherwise be written as NULL without a word.
  EXPECT_EQ(failure(execute(bridge, kDb, "INSERT INTO t VALUES (?, ?)", {1})),
            "the statement takes 2 values but 1 were given");
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT count(*) AS n FROM t")), json::parse(R"([{"n":0}])"));
}

TEST_F(SqlBridgeTest, RunsStatementsInArrivalOrderOnOneConnectionOffTheCallingThread) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE entry (n INTEGER)"));
  // Fired without waiting, like the page's queue does; a transaction spans the calls.
  std::vector<Pending> calls(202);
  bridge.execute(kDb, "BEGIN IMMEDIATE", json::array(), calls[0].reply());
  for (int i = 1; i <= 200; ++i) {
    bridge.execute(kDb, "INSERT INTO entry VALUES (?)", {i}, calls[i].reply());
  }
  bridge.select(kDb, "SELECT group_concat(n) AS seq, count(*) AS c FROM entry", json::array(),
                calls[201].reply());
  // Replies are collected only after everything was sent, and each insert has to have succeeded.
  for (int i = 0; i <= 200; ++i) ok(calls[i].get());
  json last = ok(calls[201].get());
  EXPECT_EQ(last[0]["c"], 200);
  // The rows are joined in the order they were stored, which shows that the inserts ran in the
  // order they were sent.
  EXPECT_TRUE(last[0]["seq"].get<std::string>().starts_with("1,2,3,4,5,"));
  ok(execute(bridge, kDb, "ROLLBACK"));
  // One ROLLBACK removes all 200 rows, so the separate calls did share a connection and a
  // transaction.
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT count(*) AS c FROM entry")), json::parse(R"([{"c":0}])"));

  // No reply may be posted from the test's own thread; that would mean SQL had run on the caller.
  for (auto id : poster.reply_threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(SqlBridgeTest, CloseCheckpointsTheLogIntoTheMainFile) {
  ok(load(bridge, kDb));
  ok(execute(bridge, kDb, "CREATE TABLE t (v TEXT)"));
  ok(execute(bridge, kDb, "INSERT INTO t VALUES (?)", {"kept"}));
  EXPECT_TRUE(std::filesystem::exists(data_dir / "tallowmere.db-wal"));
  Pending closed;
  bridge.close(std::string(kDb), closed.reply());
  EXPECT_EQ(ok(closed.get()), json(nullptr));
  // When the last connection to a database in WAL mode closes, SQLite copies the log into the main
  // file and removes it.
  EXPECT_FALSE(std::filesystem::exists(data_dir / "tallowmere.db-wal"));
  EXPECT_EQ(failure(select(bridge, kDb, "SELECT 1")), std::string("database ") + kDb + " not loaded");

  // Read the main file alone, as a plain file copy would see it.
  std::filesystem::copy_file(data_dir / "tallowmere.db", temp.path() / "copy.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2((temp.path() / "copy.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT v FROM t", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement, so it has to be compared before the statement is finalized.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "kept");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

TEST_F(SqlBridgeTest, ReportsAMissingDataDirectoryInsteadOfEndingTheProcess) {
  // Building a bridge without a folder succeeds; the error comes with the first load.
  SqlBridge homeless(std::nullopt, poster.poster());
  EXPECT_EQ(failure(load(homeless, kDb)), "the data directory cannot be determined");

  std::filesystem::create_directories(temp.path());
  std::ofstream(temp.path() / "blocked") << "a file where the folder should be";
  // The folder's parent is a regular file, so the folder cannot be created. Only the failure is
  // checked here, not its text.
  SqlBridge blocked(temp.path() / "blocked" / "app", poster.poster());
  EXPECT_FALSE(load(blocked, kDb).ok());
}

}  // namespace
}  // namespace tallowmere
