#include "sql_functions.h"

#include <glib.h>
#include <sqlite3.h>

namespace tallowmere {

namespace {

void sha256_hex(sqlite3_context* context, int, sqlite3_value** arguments) {
  if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
  // Numbers are hashed as the text SQLite writes for them, as a script would hash String(n).
  const auto* text = sqlite3_value_text(arguments[0]);
  const int length = sqlite3_value_bytes(arguments[0]);
  gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, text, static_cast<gsize>(length));
  sqlite3_result_text(context, hex, -1, g_free);
}

}  // namespace

void add_sql_functions(sqlite3* db) {
  sqlite3_create_function_v2(db, "sha256_hex", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                             sha256_hex, nullptr, nullptr, nullptr);
}

}  // namespace tallowmere
