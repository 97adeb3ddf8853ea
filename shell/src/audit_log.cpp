/*
 * Checks the import log from the command line: verify_log_command finds the database,
 * read_import_log loads the events in seq order, first_broken_link recomputes the chain and
 * audit_log_report words the outcome. The order matters, because each hash takes in the one before
 * it, back to the genesis text. The whole log is held in memory, and a reading failure ends the
 * check before any link is judged.
 */
#include "audit_log.h"

#include <glib.h>
#include <sqlite3.h>

#include <memory>

#include "config.h"
#include "sqlite_file.h"

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

struct ChecksumFree {
  void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};

void update(GChecksum* checksum, std::string_view text) {
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(text.data()), static_cast<gssize>(text.size()));
}

// SQL NULL becomes empty text; the byte count keeps text with embedded zero bytes whole.
std::string column_text(sqlite3_stmt* statement, int i) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, i))) : std::string();
}

// 1204 → "1,204", as the interface writes counts.
std::string grouped(std::size_t number) {
  const std::string digits = std::to_string(number);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the number of digits left is a multiple of three: in "1204", three
    // remain at i = 1.
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

std::string events(std::size_t count) { return grouped(count) + (count == 1 ? " event" : " events"); }

}  // namespace

std::string link_hash(std::string_view prev_hash, std::string_view at, std::string_view event,
                      const std::optional<std::string>& batch_id, std::string_view detail) {
  std::unique_ptr<GChecksum, ChecksumFree> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  for (std::string_view part : {prev_hash, at, event, std::string_view(batch_id.value_or("")), detail}) {
    update(checksum.get(), part);
  }
  // The returned string copies the digits before the checksum is freed.
  return g_checksum_get_string(checksum.get());  // lower-case hex, owned by the checksum
}

std::optional<std::size_t> first_broken_link(const std::vector<LogLink>& links) {
  std::string expected_prev{config::kImportLogGenesis};
  for (std::size_t i = 0; i < links.size(); ++i) {
    const LogLink& link = links[i];
    // Two checks: the stored link must match the event before, and the hash must match the
    // content. Removing a middle event fails the first; editing a detail fails the second.
    if (link.prev_hash != expected_prev ||
        link.this_hash != link_hash(expected_prev, link.at, link.event, link.batch_id, link.detail)) {
      return i;
    }
    expected_prev = link.this_hash;
  }
  return std::nullopt;
}

Result<std::vector<LogLink>> read_import_log(const fs::path& file) {
  auto opened = open_sqlite(file, SqliteOpen::ReadLive);
  if (!opened) return opened.error();
  sqlite3* db = opened.value().get();
  // Waits up to five seconds for a lock held by another connection.
  sqlite3_busy_timeout(db, 5000);
  std::vector<LogLink> links;
  sqlite3_stmt* raw = nullptr;
  // A database from before the log existed has no table: no events, nothing broken.
  const char* sql =
      "SELECT seq, at, event, batch_id, detail, prev_hash, this_hash FROM import_log ORDER BY seq";
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'import_log'", -1, &raw,
                         nullptr) != SQLITE_OK) {
    return Error{sqlite3_errmsg(db), sqlite3_errcode(db)};
  }
  // Owns the first statement, because raw is reused for the second.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> probe(raw, sqlite3_finalize);
  const int found = sqlite3_step(raw);
  if (found == SQLITE_DONE) return links;
  if (found != SQLITE_ROW) return Error{sqlite3_errmsg(db), found};
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return Error{sqlite3_errmsg(db), sqlite3_errcode(db)};
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    std::optional<std::string> batch_id;
    // NULL stays apart from empty text, so the report can say "no batch".
    if (sqlite3_column_type(raw, 3) != SQLITE_NULL) batch_id = column_text(raw, 3);
    links.push_back(LogLink{.seq = sqlite3_column_int64(raw, 0), .at = column_text(raw, 1),
                            .event = column_text(raw, 2), .batch_id = std::move(batch_id),
                            .detail = column_text(raw, 4), .prev_hash = column_text(raw, 5),
                            .this_hash = column_text(raw, 6)});
  }
  // Only SQLITE_DONE means all rows were read; any other end is an error, so a partial log is not
  // passed on as complete.
  if (rc != SQLITE_DONE) return Error{sqlite3_errmsg(db), rc};
  return links;
}

std::string audit_log_report(const std::vector<LogLink>& links, std::optional<std::size_t> broken) {
  if (!broken) return "Audit log: " + events(links.size()) + ", chain verified ✓";
  // broken is a position in links, counted from 0, while the message shows the event's own seq; a
  // position outside the list throws.
  const LogLink& bad = links.at(*broken);
  return "Audit log: " + events(links.size()) + ", chain broken at event " + std::to_string(bad.seq) + " (" + bad.at +
         ", " + (bad.batch_id ? "batch " + *bad.batch_id : std::string("no batch")) + ")";
}

int verify_log_command(const std::optional<fs::path>& data_dir, std::ostream& out, std::ostream& err) {
  if (!data_dir) {
    err << "tallowmere: the data folder cannot be determined (neither XDG_DATA_HOME nor HOME is set)\n";
    return 2;
  }
  const fs::path file = *data_dir / config::kDatabaseFile;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    err << "tallowmere: no Tallowmere data at " << file.string() << "\n";
    return 2;
  }
  auto links = read_import_log(file);
  if (!links) {
    err << "tallowmere: cannot read " << file.string() << ": " << links.error().message << "\n";
    return 2;
  }
  const auto broken = first_broken_link(links.value());
  // A broken chain is still a finished check, so its report goes to out; err is for failures to
  // read.
  out << audit_log_report(links.value(), broken) << "\n";
  return broken ? 1 : 0;
}

}  // namespace tallowmere
