// What the page's SQL may not do through the bridge: reach past the database file, or store a
// number other than the one it sent.
#include <gtest/gtest.h>

#include <vector>

#include "bridge_harness.h"
#include "sql_bridge.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

using nlohmann::json;
using testing::execute;
using testing::failure;
using testing::InlinePoster;
using testing::load;
using testing::ok;
using testing::select;
using testing::TempDir;

constexpr const char* kDb = "sqlite:tallowmere.db";

class SqlReachTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::filesystem::path data_dir = temp.path() / "com.tallowmerelabs.tallowmere";
  std::filesystem::path outside = temp.path() / "outside";
  InlinePoster poster;
  SqlBridge bridge{data_dir, poster.poster()};

  void SetUp() override {
    std::filesystem::create_directories(outside);
    ok(load(bridge, kDb));
    ok(execute(bridge, kDb, "CREATE TABLE plan (v TEXT)"));
    ok(execute(bridge, kDb, "INSERT INTO plan VALUES ('kept')"));
  }
};

TEST_F(SqlReachTest, NothingReachesPastTheDatabaseFile) {
  const std::string elsewhere = (outside / "copy.db").string();
  for (const std::string& sql : std::vector<std::string>{
           "ATTACH DATABASE '" + elsewhere + "' AS other",
           "ATTACH DATABASE 'file:" + elsewhere + "?mode=rwc' AS other",
           "ATTACH DATABASE ':memory:' AS scratch",
           "DETACH DATABASE temp",
           "VACUUM INTO '" + elsewhere + "'",
           "PRAGMA temp_store_directory = '" + outside.string() + "'",
           "SELECT load_extension('" + (outside / "evil.so").string() + "')",
           "select LOAD_EXTENSION('libevil')",
       }) {
    EXPECT_FALSE(execute(bridge, kDb, sql).ok()) << sql;
    EXPECT_FALSE(select(bridge, kDb, sql).ok()) << sql;
  }
  EXPECT_TRUE(std::filesystem::is_empty(outside)) << "a file was written outside the data folder";
  // The page's own work is untouched: its PRAGMAs, its schema changes, its data.
  for (const char* sql : {"PRAGMA foreign_keys = ON", "PRAGMA busy_timeout = 5000", "PRAGMA user_version = 3",
                          "CREATE INDEX plan_v ON plan (v)", "INSERT INTO plan VALUES ('more')"}) {
    EXPECT_TRUE(execute(bridge, kDb, sql).ok()) << sql;
  }
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT count(*) AS n FROM plan")), json::parse(R"([{"n":2}])"));
}

TEST_F(SqlReachTest, NoTokenizerPointerCrossesEitherWay) {
  // The one-argument form answers the address of a tokenizer's code; the two-argument form
  // registers an address the caller chose, which a new fts3 table would then call.
  for (const std::string& sql : std::vector<std::string>{
           "SELECT hex(fts3_tokenizer('simple'))",
           "SELECT FTS3_Tokenizer('porter') AS p",
           "SELECT fts3_tokenizer('evil', X'4141414141414141')",
           "SELECT fts3_tokenizer('evil', ?)",
       }) {
    const json values = sql.ends_with("?)") ? json::array({"AAAAAAAA"}) : json::array();
    EXPECT_TRUE(failure(select(bridge, kDb, sql, values)).starts_with("not authorized")) << sql;
    EXPECT_TRUE(failure(execute(bridge, kDb, sql, values)).starts_with("not authorized")) << sql;
  }
  EXPECT_EQ(failure(execute(bridge, kDb, "CREATE VIRTUAL TABLE forged USING fts3(body, tokenize=evil)")),
            "not authorized");
}

TEST_F(SqlReachTest, OnlyFullTextSearchTablesOfFts5CanBeCreated) {
  for (const char* sql : {"CREATE VIRTUAL TABLE t3 USING fts3(body)", "CREATE VIRTUAL TABLE t4 USING fts4(body)",
                          "CREATE VIRTUAL TABLE box USING rtree(id, x0, x1)",
                          "CREATE VIRTUAL TABLE IF NOT EXISTS t4 USING FTS4(body)"}) {
    EXPECT_EQ(failure(execute(bridge, kDb, sql)), "not authorized") << sql;
  }
  // The register's search may use FTS5: created, filled, searched and dropped as any table.
  ok(execute(bridge, kDb, "CREATE VIRTUAL TABLE search USING fts5(payee, memo)"));
  ok(execute(bridge, kDb, "INSERT INTO search VALUES (?, ?)", json::array({"Corner Grocer", "weekly shop"})));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT payee FROM search WHERE search MATCH ?", json::array({"grocer"}))),
            json::parse(R"([{"payee":"Corner Grocer"}])"));
  // Its vocabulary view is another module, and not one the product needs.
  EXPECT_EQ(failure(execute(bridge, kDb, "CREATE VIRTUAL TABLE words USING fts5vocab(search, row)")), "not authorized");
  ok(execute(bridge, kDb, "DROP TABLE search"));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT count(*) AS n FROM sqlite_schema WHERE name LIKE 'search%'")),
            json::parse(R"([{"n":0}])"));
}

TEST_F(SqlReachTest, NumbersBeyondSixtyFourBitsAreStoredAsRealsNeverWrapped) {
  ok(execute(bridge, kDb, "CREATE TABLE n (i INTEGER, v)"));
  // Parsed from text, as the page's requests arrive: integers too large for int64 come as unsigned.
  const json values = json::parse(R"([1, 10000000000000000000, 2, 9223372036854775807, 3, -9223372036854775808,
                                      4, 18446744073709551615, 5, 9223372036854775808])");
  ok(execute(bridge, kDb, "INSERT INTO n VALUES (?, ?), (?, ?), (?, ?), (?, ?), (?, ?)", values));
  EXPECT_EQ(ok(select(bridge, kDb, "SELECT typeof(v) AS type, v FROM n ORDER BY i")),
            json::parse(R"([{"type":"real","v":1e19},
                            {"type":"integer","v":9223372036854775807},
                            {"type":"integer","v":-9223372036854775808},
                            {"type":"real","v":1.8446744073709552e19},
                            {"type":"real","v":9.223372036854776e18}])"));
}

}  // namespace
}  // namespace tallowmere
