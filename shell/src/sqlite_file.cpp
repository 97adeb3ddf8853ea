/*
 * Opens SQLite files in one of four modes, copies a whole database between two open handles, and
 * reads its schema version number. Failures come back as an Error holding SQLite's text and a
 * result code, which callers can compare with the primary SQLITE_ codes. Handles are opened
 * without SQLite's own mutex, so callers must not share one between threads at the same time.
 */
#include "sqlite_file.h"

#include <sqlite3.h>

#include <string>

namespace tallowmere {

namespace {

// A file: URI for `file`, every byte outside the unreserved set percent-encoded, so a folder
// named with "?", "#" or "%" still names the file.
std::string file_uri(const std::filesystem::path& file, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      // High four bits first, then the low four: "?" is 0x3F and becomes "%3F", so it cannot start
      // the query part early.
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 15]);
    }
  }
  return uri + "?" + query;
}

// SQLite leaves no handle when it cannot allocate one; the text then comes from the code alone.
Error failure_of(sqlite3* db, int rc) { return Error{db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc}; }

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Result<SqliteHandle> open_sqlite(const std::filesystem::path& file, SqliteOpen mode) {
  std::string name = file.string();
  int flags = SQLITE_OPEN_NOMUTEX;  // each handle is used by one thread at a time
  switch (mode) {
    case SqliteOpen::Create:
      flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
      break;
    case SqliteOpen::Existing:
      flags |= SQLITE_OPEN_READWRITE;
      break;
    case SqliteOpen::ReadLive:
      flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      name = file_uri(file, "mode=ro");
      break;
    case SqliteOpen::ReadFrozen:
      flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      name = file_uri(file, "mode=ro&immutable=1");
      break;
  }
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // Owned before the check, because a failed open usually still yields a handle that must be
  // closed.
  SqliteHandle db(raw);
  if (rc != SQLITE_OK) return failure_of(db.get(), rc);
  sqlite3_extended_result_codes(db.get(), 0);
  return db;
}

Result<Done> copy_database(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  // SQLite records a failed backup start on the destination handle, so the error is read from
  // `to`.
  if (!backup) return failure_of(to, sqlite3_errcode(to));
  const int step = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  // The low byte is the primary code; an extended I/O code such as 266 becomes 10, SQLITE_IOERR.
  if (step != SQLITE_DONE) return Error{sqlite3_errstr(step), step & 0xff};
  return Done{};
}

Result<long long> user_version(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  if (int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &raw, nullptr); rc != SQLITE_OK) {
    return failure_of(db, rc);
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  const int rc = sqlite3_step(raw);
  if (rc != SQLITE_ROW) return failure_of(db, rc);
  return static_cast<long long>(sqlite3_column_int64(raw, 0));
}

}  // namespace tallowmere
