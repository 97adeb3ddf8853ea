// Opening SQLite database files the shell reads or copies itself, and copying one database into
// another with SQLite's online backup API.
#pragma once

#include <filesystem>
#include <memory>

#include "result.h"

struct sqlite3;

namespace tallowmere {

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
/** An open database handle, closed when it goes. */
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

/** How a file is opened. */
enum class SqliteOpen {
  Create,     // read and write, created when missing
  Existing,   // read and write, only when it exists
  ReadLive,   // reading only, while another process may write it (its write-ahead log is read)
  ReadFrozen  // reading only a file nothing writes (a copy): no lock, no log or shared-memory file made beside it
};

/** Opens `file`; the error carries SQLite's words and code. */
Result<SqliteHandle> open_sqlite(const std::filesystem::path& file, SqliteOpen mode);

/**
 * Copies every page of `from` into `to` in one step (the online backup API): consistent even
 * while a write-ahead log holds the newest commits, and `to` keeps its own journal mode.
 */
Result<Done> copy_database(sqlite3* from, sqlite3* to);

/** The database's PRAGMA user_version. */
Result<long long> user_version(sqlite3* db);

}  // namespace tallowmere
