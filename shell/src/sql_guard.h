// The fence around a connection the page's SQL reaches: what SQLite may do on the page's
// behalf, set once when the connection opens.
#pragma once

struct sqlite3;

namespace tallowmere {

/** What the page may do through a connection. */
enum class SqlAccess {
  ReadWrite,  // the household's database: its own schema and data, nothing past the file
  ReadOnly,   // a copy opened to be looked at: reading only
};

/**
 * Fences `db`: no extension loading, no FTS3 tokenizer pointers, no other file attached, and the
 * authorizer's rules for `access` on every statement prepared from then on.
 */
void guard_connection(sqlite3* db, SqlAccess access);

}  // namespace tallowmere
