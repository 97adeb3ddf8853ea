/*
 * Checks the hash chain of the import log, first in memory and then through the command that reads
 * it from a database. known_chain() supplies two good links, and the cases alter a copy and look
 * at which index first_broken_link() returns or how audit_log_report() words it. VerifyLogCommand
 * writes such chains to an SQLite file in a temporary folder and compares the command's output and
 * exit code: 0 for a verified chain, 1 for a broken one, 2 when there is no database.
 */
#include "audit_log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sstream>

#include "temp_dir.h"

namespace tallowmere {
namespace {

namespace fs = std::filesystem;

// The same links the interface's log test pins (store/import/log.test.ts), so the shell and the
// page hash by one rule.
const std::string kFirstHash = "b587829996759895275a0a6a32659205de19e70b4515ba688e8f9dbe687123cd";
const std::string kSecondHash = "89973eb532aaed723ef20d82e8530f031750065c18e5298406c841572b919fc8";

// Link 1 starts from the genesis text and link 2 carries link 1's hash as its prev_hash. The
// second has no batch, which covers hashing an absent batch_id.
std::vector<LogLink> known_chain() {
  return {
      {1, "2026-12-01T09:30:00.000Z", "commit", "b1",
       R"({"committed":2,"skippedDup":0,"excluded":0,"committedSumCents":-1250,"txnCount":2})",
       "tallowmere-import-log-genesis", kFirstHash},
      {2, "2026-12-02T10:00:00.000Z", "evidence_purge", std::nullopt, R"({"retentionDays":0,"purged":["b1"]})",
       kFirstHash, kSecondHash},
  };
}

TEST(AuditLog, HashesEachLinkAsTheInterfaceDoes) {
  const auto chain = known_chain();
  for (const LogLink& link : chain) {
    EXPECT_EQ(link_hash(link.prev_hash, link.at, link.event, link.batch_id, link.detail), link.this_hash) << link.seq;
  }
  // The text is hashed as UTF-8 bytes.
  EXPECT_EQ(link_hash("tallowmere-import-log-genesis", "2026-12-01T09:30:00.000Z", "discard", "café", "{}"),
            "3d3b319e70d73ac361a70c642cb2382e1a5cf5f343d7c58cb6bcfab644369fdb");
  EXPECT_EQ(first_broken_link(chain), std::nullopt);
  // An empty chain counts as intact.
  EXPECT_EQ(first_broken_link({}), std::nullopt);
  EXPECT_EQ(audit_log_report(chain, std::nullopt), "Audit log: 2 events, chain verified ✓");
}

TEST(AuditLog, CountsEventsAsTheAppWritesCounts) {
  // Blank links are enough: with no broken index passed in, the report depends on the count alone.
  // 1 takes the singular, and 1204 is grouped as 1,204.
  EXPECT_EQ(audit_log_report(std::vector<LogLink>(1), std::nullopt), "Audit log: 1 event, chain verified ✓");
  EXPECT_EQ(audit_log_report(std::vector<LogLink>(1204), std::nullopt), "Audit log: 1,204 events, chain verified ✓");
  EXPECT_EQ(audit_log_report(std::vector<LogLink>(1000000), std::nullopt), "Audit log: 1,000,000 events, chain verified ✓");
}

TEST(AuditLog, FindsTheFirstLinkThatDoesNotFollow) {
  struct Case {
    const char* what;
    void (*change)(std::vector<LogLink>&);
    // Zero-based position of the first link that fails, not its seq. With the first event removed,
    // the link that had seq 2 sits at position 0 and fails there, since its prev_hash is not the
    // genesis text.
    std::size_t broken;
  };
  for (const Case& c : std::vector<Case>{
           {"a detail edited", [](auto& l) { l[0].detail = "{}"; }, 0},
           {"a batch moved", [](auto& l) { l[1].batch_id = "b1"; }, 1},
           {"a time edited", [](auto& l) { l[1].at = "2000-01-01T00:00:00.000Z"; }, 1},
           {"the first event removed", [](auto& l) { l.erase(l.begin()); }, 0},
           {"a hash rewritten to fit its own row", [](auto& l) {
              l[0].detail = "{}";
              // Link 0 is now consistent in itself, so the break shows only at link 1, whose
              // prev_hash still holds the old hash.
              l[0].this_hash = link_hash(l[0].prev_hash, l[0].at, l[0].event, l[0].batch_id, l[0].detail);
            }, 1},
       }) {
    auto chain = known_chain();
    c.change(chain);
    EXPECT_EQ(first_broken_link(chain), c.broken) << c.what;
  }
  auto chain = known_chain();
  chain[0].detail = "{}";
  // Index 0 is reported as event 1, counting from one for the reader.
  EXPECT_EQ(audit_log_report(chain, 0), "Audit log: 2 events, chain broken at event 1 (2026-12-01T09:30:00.000Z, batch b1)");
  chain = known_chain();
  chain[1].at = "2000";
  EXPECT_EQ(audit_log_report(chain, 1), "Audit log: 2 events, chain broken at event 2 (2000, no batch)");
}

class VerifyLogCommand : public ::testing::Test {
 protected:
  testing::TempDir temp;
  fs::path data_dir = temp.path() / "data";
  std::ostringstream out, err;

  // Adds the links to the database in data_dir, creating folder and file as needed. With
  // `with_table` false the file has a plan table but no import_log.
  void write_log(const std::vector<LogLink>& links, bool with_table = true) {
    fs::create_directories(data_dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_dir / "tallowmere.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE plan (v)", nullptr, nullptr, nullptr);
    if (with_table) {
      sqlite3_exec(db, "CREATE TABLE import_log (seq INTEGER PRIMARY KEY AUTOINCREMENT, at TEXT NOT NULL, "
                       "event TEXT NOT NULL, batch_id TEXT, detail TEXT NOT NULL, prev_hash TEXT NOT NULL, "
                       "this_hash TEXT NOT NULL)", nullptr, nullptr, nullptr);
    }
    for (const LogLink& link : links) {
      sqlite3_stmt* insert = nullptr;
      sqlite3_prepare_v2(db, "INSERT INTO import_log VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &insert, nullptr);
      sqlite3_bind_int64(insert, 1, link.seq);
      int i = 2;
      for (const std::optional<std::string>& text : {std::optional(link.at), std::optional(link.event), link.batch_id,
                                                     std::optional(link.detail), std::optional(link.prev_hash),
                                                     std::optional(link.this_hash)}) {
        // SQLite has to copy the text, because the strings in the loop's list are gone by the time
        // the statement runs below. A missing batch_id is stored as NULL.
        text ? sqlite3_bind_text(insert, i, text->c_str(), -1, SQLITE_TRANSIENT) : sqlite3_bind_null(insert, i);
        ++i;
      }
      EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
      sqlite3_finalize(insert);
    }
    // Closing the last connection folds the write-ahead log back into the main file, so the file
    // size taken by the test covers all the rows.
    sqlite3_close(db);
  }
};

TEST_F(VerifyLogCommand, PrintsTheVerdictAndExitsByIt) {
  write_log(known_chain());
  EXPECT_EQ(verify_log_command(data_dir, out, err), 0);
  EXPECT_EQ(out.str(), "Audit log: 2 events, chain verified ✓\n");
  const auto size_before = fs::file_size(data_dir / "tallowmere.db");

  auto broken = known_chain();
  broken[1].detail = R"({"retentionDays":0,"purged":[]})";
  write_log({});
  // The first chain has to go: seq is the primary key, so writing events 1 and 2 again would
  // collide.
  fs::remove(data_dir / "tallowmere.db");
  write_log(broken);
  // The stream still holds the first verdict, which would otherwise precede the second.
  out.str("");
  EXPECT_EQ(verify_log_command(data_dir, out, err), 1);
  EXPECT_EQ(out.str(), "Audit log: 2 events, chain broken at event 2 (2026-12-02T10:00:00.000Z, no batch)\n");
  // Comparable although the contents differ: a database file grows in whole pages, and the edited
  // detail is only four characters shorter.
  EXPECT_EQ(fs::file_size(data_dir / "tallowmere.db"), size_before) << "the check writes nothing";
  EXPECT_EQ(err.str(), "");
}

TEST_F(VerifyLogCommand, SaysWhenThereIsNoLogOrNoData) {
  EXPECT_EQ(verify_log_command(data_dir, out, err), 2);
  EXPECT_NE(err.str().find("no Tallowmere data at " + (data_dir / "tallowmere.db").string()), std::string::npos) << err.str();
  // Must come before write_log() below, which creates the folder itself.
  EXPECT_FALSE(fs::exists(data_dir)) << "nothing is created";
  EXPECT_EQ(verify_log_command(std::nullopt, out, err), 2);

  // A database from before the log existed: nothing to verify, nothing broken.
  write_log({}, false);
  EXPECT_EQ(verify_log_command(data_dir, out, err), 0);
  EXPECT_EQ(out.str(), "Audit log: 0 events, chain verified ✓\n");
}

}  // namespace
}  // namespace tallowmere
