#include "sql_guard.h"

#include <sqlite3.h>

namespace tallowmere {

namespace {

bool named(const char* name, const char* expected) { return name && sqlite3_stricmp(name, expected) == 0; }

// Functions that hand the caller more than SQL: native code (load_extension), or a native address
// out and a page-chosen function pointer in (fts3_tokenizer, which Debian's SQLite enables at
// build time, so switching it off on the connection alone is not enough).
bool is_denied_function(const char* name) { return named(name, "load_extension") || named(name, "fts3_tokenizer"); }

// The one virtual table module the product may create (a full-text index); every other module
// (fts3, fts4, rtree, fts5vocab, …) is code the page has no need to reach.
bool is_allowed_module(const char* name) { return named(name, "fts5"); }

bool is_denied_pragma(const char* name) {
  return named(name, "temp_store_directory") || named(name, "data_store_directory");
}

// The page reaches the connection with whatever SQL it sends, so nothing may reach past the one
// database file: no other file attached (ATTACH, which VACUUM INTO also goes through), no folder
// for temporary files set, no extension loaded.
int authorize_read_write(int action, const char* first, const char* second) {
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
      return SQLITE_DENY;
    case SQLITE_PRAGMA:
      return is_denied_pragma(first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_FUNCTION:
      return is_denied_function(second) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
      return is_allowed_module(second) ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_OK;
  }
}

// Reading and nothing else: queries, their functions, and PRAGMAs that only answer (no value set).
int authorize_read_only(int action, const char* first, const char* second) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    case SQLITE_FUNCTION:
      return is_denied_function(second) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_PRAGMA:
      return second == nullptr && !is_denied_pragma(first) ? SQLITE_OK : SQLITE_DENY;
    default:
      return SQLITE_DENY;
  }
}

int authorize(void* access, int action, const char* first, const char* second, const char*, const char*) {
  return *static_cast<const SqlAccess*>(access) == SqlAccess::ReadOnly ? authorize_read_only(action, first, second)
                                                                        : authorize_read_write(action, first, second);
}

}  // namespace

void guard_connection(sqlite3* db, SqlAccess access) {
  static constexpr SqlAccess kReadWrite = SqlAccess::ReadWrite;
  static constexpr SqlAccess kReadOnly = SqlAccess::ReadOnly;
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  const SqlAccess* rules = access == SqlAccess::ReadOnly ? &kReadOnly : &kReadWrite;
  sqlite3_set_authorizer(db, authorize, const_cast<SqlAccess*>(rules));
}

}  // namespace tallowmere
