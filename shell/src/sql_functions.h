// SQL functions the shell adds to the household's connection, for work that is cheaper inside
// the statement than on the page.
#pragma once

struct sqlite3;

namespace tallowmere {

/**
 * Adds sha256_hex(text): the SHA-256 of the text's UTF-8 bytes as 64 lower-case hex digits
 * (NULL for NULL). Staging hashes each statement row as SQLite writes it: 10,000 rows cost the
 * statement reader 25-60 ms of script, and SQLite a few ms.
 */
void add_sql_functions(sqlite3* db);

}  // namespace tallowmere
