#include "sql_connection.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdint>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json_answer.h"
#include "sql_functions.h"
#include "sql_guard.h"
#include "sqlite_file.h"

namespace tallowmere {

using nlohmann::json;

namespace {

// Statements the interface sends again and again (inserts of a staged import, the same
// selects on every load) are prepared once. The cache is bounded so ad-hoc texts cannot grow it.
constexpr std::size_t kStatementCacheLimit = 256;

// SQLite's own auto-checkpoint size: a log of this many pages is copied back into the file once
// the connection is idle, and one sixteen times larger even while calls keep coming.
constexpr int kCheckpointPages = 1000;
constexpr int kOverdueCheckpointPages = 16 * kCheckpointPages;

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement when it leaves scope so a cached one never holds a read transaction open.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

bool is_blank(const char* text) {
  for (; *text; ++text) {
    if (!std::isspace(static_cast<unsigned char>(*text))) return false;
  }
  return true;
}

}  // namespace

struct SqlConnection::Impl {
  explicit Impl(SqliteHandle handle) : owned(std::move(handle)), db(owned.get()) {}

  SqliteHandle owned;  // the last connection to close checkpoints the write-ahead log into the main file
  sqlite3* db;
  int wal_pages = 0;  // the write-ahead log's size after the last commit
  std::unordered_map<std::string, Statement> cache;

  ~Impl() { cache.clear(); }  // every statement is finalized before the handle closes

  Error failure() const { return Error{sqlite3_errmsg(db), sqlite3_errcode(db)}; }

  // In WAL mode NORMAL syncs at checkpoints instead of at every commit: a commit survives an
  // application crash, and a power loss can drop only the last commits, never corrupt the file.
  // Other journal modes keep SQLite's default, as does a file that cannot be read yet (its
  // statements then report the fault).
  void use_normal_sync_in_wal() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &raw, nullptr) != SQLITE_OK) return;
    Statement mode(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) return;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (name && std::string_view(name) == "wal") {
      sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
  }

  // The statements of `sql` in order: one cached statement for the usual single-statement text,
  // or a fresh list when the text holds several.
  Result<std::vector<sqlite3_stmt*>> prepare(const std::string& sql,
                                             std::vector<Statement>& owned) {
    if (auto hit = cache.find(sql); hit != cache.end()) return std::vector{hit->second.get()};
    std::vector<sqlite3_stmt*> statements;
    const char* rest = sql.c_str();
    const char* end = rest + sql.size();
    while (rest < end && !is_blank(rest)) {
      sqlite3_stmt* raw = nullptr;
      const char* tail = nullptr;
      if (sqlite3_prepare_v3(db, rest, static_cast<int>(end - rest), SQLITE_PREPARE_PERSISTENT,
                             &raw, &tail) != SQLITE_OK) {
        return failure();
      }
      rest = tail;
      if (!raw) continue;  // a comment or a lone semicolon
      owned.emplace_back(raw);
      statements.push_back(raw);
    }
    if (owned.size() == 1) {
      if (cache.size() >= kStatementCacheLimit) cache.clear();
      cache.emplace(sql, std::move(owned.front()));
      owned.clear();
    }
    return statements;
  }

  Result<Done> bind(sqlite3_stmt* statement, const json& values, std::size_t& next) {
    int count = sqlite3_bind_parameter_count(statement);
    for (int index = 1; index <= count; ++index, ++next) {
      if (auto bound = bind_value(statement, index, values[next]); !bound) return bound;
    }
    return Done{};
  }

  Result<Done> bind_value(sqlite3_stmt* statement, int index, const json& value) {
    int rc = SQLITE_OK;
    if (value.is_null()) {
      rc = sqlite3_bind_null(statement, index);
    } else if (value.is_boolean()) {
      rc = sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
    } else if (value.is_number_unsigned() &&
               value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      // Beyond a signed 64-bit integer: stored as the nearest REAL, never wrapped to a negative.
      rc = sqlite3_bind_double(statement, index, static_cast<double>(value.get<std::uint64_t>()));
    } else if (value.is_number_integer()) {
      rc = sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
    } else if (value.is_number()) {
      rc = sqlite3_bind_double(statement, index, value.get<double>());
    } else if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else {
      return Error{"unsupported bound value: " + value.dump()};
    }
    if (rc != SQLITE_OK) return failure();
    return Done{};
  }

  // Binds `shared` then `row` and steps the statement to its end.
  Result<Done> run_row(sqlite3_stmt* statement, const json& shared, const json& row) {
    const std::size_t wanted = static_cast<std::size_t>(sqlite3_bind_parameter_count(statement));
    if (!row.is_array() || shared.size() + row.size() != wanted) {
      return Error{"the statement takes " + std::to_string(wanted) + " values but a row gave " +
                   std::to_string(shared.size() + (row.is_array() ? row.size() : 0))};
    }
    StatementUse use(statement);
    int index = 1;
    for (const json& value : shared) {
      if (auto bound = bind_value(statement, index++, value); !bound) return bound;
    }
    for (const json& value : row) {
      if (auto bound = bind_value(statement, index++, value); !bound) return bound;
    }
    for (;;) {
      int rc = sqlite3_step(statement);
      if (rc == SQLITE_DONE) return Done{};
      if (rc != SQLITE_ROW) return failure();
    }
  }

  // Runs every statement of `sql`, handing each produced row to `on_row`.
  template <class OnRow>
  Result<Done> run(const std::string& sql, const json& values, OnRow on_row) {
    if (!values.is_array()) return Error{"bound values must be a list"};
    std::vector<Statement> owned;
    auto statements = prepare(sql, owned);
    if (!statements) return statements.error();
    std::size_t wanted = 0;
    for (auto* statement : statements.value()) wanted += sqlite3_bind_parameter_count(statement);
    // Too few values would silently bind NULL; too many means the caller meant another text.
    if (wanted != values.size()) {
      return Error{"the statement takes " + std::to_string(wanted) + " values but " +
                   std::to_string(values.size()) + " were given"};
    }
    std::size_t next = 0;
    for (auto* statement : statements.value()) {
      StatementUse use(statement);
      if (auto bound = bind(statement, values, next); !bound) return bound;
      for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) return failure();
        if (auto taken = on_row(statement); !taken) return taken;
      }
    }
    return Done{};
  }
};

SqlConnection::SqlConnection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SqlConnection::~SqlConnection() = default;

Result<std::unique_ptr<SqlConnection>> SqlConnection::open(const std::filesystem::path& file) {
  std::error_code ignored;
  const bool is_new = !std::filesystem::exists(file, ignored);
  auto opened = open_sqlite(file, SqliteOpen::Create);
  if (!opened) return opened.error();
  auto impl = std::make_unique<Impl>(std::move(opened.value()));
  guard_connection(impl->db, SqlAccess::ReadWrite);
  add_sql_functions(impl->db);
  if (is_new) {
    char* message = nullptr;
    if (int rc = sqlite3_exec(impl->db, "PRAGMA journal_mode=WAL", nullptr, nullptr, &message); rc != SQLITE_OK) {
      Error error{message ? message : sqlite3_errmsg(impl->db), rc};
      sqlite3_free(message);
      return error;
    }
  }
  impl->use_normal_sync_in_wal();
  // Replaces SQLite's auto-checkpoint, which would copy the log back inside the COMMIT itself;
  // checkpoint_if_due does it once the commit has been answered.
  sqlite3_wal_hook(
      impl->db,
      [](void* self, sqlite3*, const char*, int pages) {
        static_cast<Impl*>(self)->wal_pages = pages;
        return SQLITE_OK;
      },
      impl.get());
  return std::unique_ptr<SqlConnection>(new SqlConnection(std::move(impl)));
}

Result<std::unique_ptr<SqlConnection>> SqlConnection::open_copy(const std::filesystem::path& file) {
  std::error_code error;
  // Opening read-only never creates the file, but says so only at the first statement.
  if (!std::filesystem::is_regular_file(file, error)) return Error{"no database at " + file.string(), SQLITE_CANTOPEN};
  auto opened = open_sqlite(file, SqliteOpen::ReadFrozen);
  if (!opened) return opened.error();
  auto impl = std::make_unique<Impl>(std::move(opened.value()));
  guard_connection(impl->db, SqlAccess::ReadOnly);
  return std::unique_ptr<SqlConnection>(new SqlConnection(std::move(impl)));
}

Result<Done> SqlConnection::save_copy(const std::filesystem::path& target) {
  auto opened = open_sqlite(target, SqliteOpen::Create);
  if (!opened) return opened.error();
  return copy_database(impl_->db, opened.value().get());
}

Result<Done> SqlConnection::replace_contents(SqlConnection& source) {
  // Cached statements hold the old schema; none may be running while every page is replaced.
  impl_->cache.clear();
  return copy_database(source.impl_->db, impl_->db);
}

Result<long long> SqlConnection::user_version() { return tallowmere::user_version(impl_->db); }

SqlConnection::CheckpointNeed SqlConnection::checkpoint_need() const {
  if (impl_->wal_pages < kCheckpointPages || !sqlite3_get_autocommit(impl_->db)) return CheckpointNeed::None;
  return impl_->wal_pages >= kOverdueCheckpointPages ? CheckpointNeed::Now : CheckpointNeed::WhenIdle;
}

void SqlConnection::checkpoint_if_due() {
  if (checkpoint_need() == CheckpointNeed::None) return;
  impl_->wal_pages = 0;
  // Passive: never waits for other connections; what it cannot copy now waits for the next one.
  sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void SqlConnection::release_cache() { sqlite3_db_release_memory(impl_->db); }

Result<json> SqlConnection::execute(const std::string& sql, const json& values) {
  const auto total_before = sqlite3_total_changes64(impl_->db);
  auto ran = impl_->run(sql, values, [](sqlite3_stmt*) -> Result<Done> { return Done{}; });
  if (!ran) return ran.error();
  // sqlite3_changes64 keeps the count of the last INSERT/UPDATE/DELETE, so a CREATE or a SELECT
  // would otherwise answer the count of some earlier statement.
  const bool changed = sqlite3_total_changes64(impl_->db) != total_before;
  return json::array({changed ? sqlite3_changes64(impl_->db) : 0, sqlite3_last_insert_rowid(impl_->db)});
}

Result<json> SqlConnection::execute_rows(const std::string& sql, const json& shared, const json& rows) {
  if (!shared.is_array() || !rows.is_array()) return Error{"bound values and rows must be lists"};
  std::vector<Statement> owned;
  auto statements = impl_->prepare(sql, owned);
  if (!statements) return statements.error();
  if (statements.value().size() != 1) return Error{"rows are run through exactly one statement"};
  sqlite3_stmt* statement = statements.value().front();
  // Written only inside the caller's transaction: outside one every row would be a transaction
  // of its own, and rows sent ahead of a statement whose failure ended the transaction must not
  // be written on their own.
  if (sqlite3_get_autocommit(impl_->db)) return Error{"rows are written only inside a transaction"};
  const auto total_before = sqlite3_total_changes64(impl_->db);
  // A savepoint makes the rows one unit: when one fails, the transaction goes on without any.
  if (sqlite3_exec(impl_->db, "SAVEPOINT execute_rows", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return impl_->failure();
  }
  for (const json& row : rows) {
    if (auto ran = impl_->run_row(statement, shared, row); !ran) {
      // A failure SQLite answered by rolling the whole transaction back has left no savepoint.
      if (!sqlite3_get_autocommit(impl_->db)) {
        sqlite3_exec(impl_->db, "ROLLBACK TO execute_rows; RELEASE execute_rows", nullptr, nullptr, nullptr);
      }
      return ran.error();
    }
  }
  if (sqlite3_exec(impl_->db, "RELEASE execute_rows", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return impl_->failure();
  }
  return json::array({sqlite3_total_changes64(impl_->db) - total_before, sqlite3_last_insert_rowid(impl_->db)});
}

namespace {

// Writes column `i` of the current row as a JSON value.
Result<Done> append_value(std::string& out, sqlite3_stmt* statement, int i) {
  char number[32];
  switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER: {
      auto written = std::to_chars(number, number + sizeof number, sqlite3_column_int64(statement, i));
      out.append(number, written.ptr);
      return Done{};
    }
    case SQLITE_FLOAT: {
      double value = sqlite3_column_double(statement, i);
      // JSON has no infinities or NaN; they would turn into null without a word.
      if (!std::isfinite(value)) return Error{"unsupported datatype: non-finite REAL"};
      auto written = std::to_chars(number, number + sizeof number, value);  // shortest round trip
      out.append(number, written.ptr);
      return Done{};
    }
    case SQLITE_TEXT:
      append_json_string(out, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                               static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
      return Done{};
    case SQLITE_NULL:
      out.append("null");
      return Done{};
    default:
      return Error{"unsupported datatype: BLOB"};
  }
}

std::string column_name(sqlite3_stmt* statement, int i) {
  const char* name = sqlite3_column_name(statement, i);
  std::string text;
  append_json_string(text, name ? name : "");
  return text;
}

}  // namespace

Result<std::string> SqlConnection::select(const std::string& sql, const json& values, RowShape shape) {
  const bool lists = shape == RowShape::Lists;
  std::string out = lists ? "{\"rows\":[" : "[";
  const std::size_t empty_size = out.size();
  std::vector<std::string> keys;  // each column's name written as a JSON key, once per statement
  sqlite3_stmt* keyed = nullptr;
  int list_columns = -1;  // the one column list every row of the list shape shares
  std::string columns_json = "[]";
  auto ran = impl_->run(sql, values, [&](sqlite3_stmt* statement) -> Result<Done> {
    const int columns = sqlite3_column_count(statement);
    if (statement != keyed) {
      keyed = statement;
      if (lists) {
        if (list_columns >= 0) return Error{"the rows of several statements cannot share one column list"};
        list_columns = columns;
        columns_json = "[";
        for (int i = 0; i < columns; ++i) {
          if (i > 0) columns_json.push_back(',');
          columns_json.append(column_name(statement, i));
        }
        columns_json.push_back(']');
      } else {
        keys.clear();
        for (int i = 0; i < columns; ++i) keys.push_back(column_name(statement, i) + ":");
      }
    }
    if (out.size() > empty_size) out.push_back(',');
    out.push_back(lists ? '[' : '{');
    for (int i = 0; i < columns; ++i) {
      if (i > 0) out.push_back(',');
      if (!lists) out.append(keys[static_cast<std::size_t>(i)]);
      if (auto written = append_value(out, statement, i); !written) return written;
    }
    out.push_back(lists ? ']' : '}');
    return Done{};
  });
  if (!ran) return ran.error();
  out.push_back(']');
  if (lists) out.append(",\"columns\":").append(columns_json).push_back('}');
  return out;
}

}  // namespace tallowmere
