// The SQL bridge: databases named by connection texts ("sqlite:<file>"), each served by one
// connection on a worker thread of its own, statements run in the order they arrive.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "json_answer.h"
#include "sql_connection.h"
#include "result.h"

namespace tallowmere {

/** Hands a task to the thread that owns the replies (the main thread in the shell). */
using PostToMain = std::function<void(std::function<void()>)>;

/** Receives the outcome of a bridge call, on the thread PostToMain delivers to. */
using SqlReply = std::function<void(Result<JsonAnswer>)>;

class SqlWorker;

/** Connection texts to open databases; every reply arrives through `post`. */
class SqlBridge {
 public:
  SqlBridge(std::optional<std::filesystem::path> data_dir, PostToMain post);
  ~SqlBridge();
  SqlBridge(const SqlBridge&) = delete;
  SqlBridge& operator=(const SqlBridge&) = delete;

  /**
   * Opens no database before `wait` returns; it is called on the worker, so the main thread
   * never waits on it.
   */
  void open_after(std::function<void()> wait) { open_gate_ = std::move(wait); }

  /** Opens the database of `url` (creating folder and file); answers the connection text. */
  void load(const std::string& url, SqlReply reply);
  /** Runs a statement; answers [rows changed, last insert id]. */
  void execute(const std::string& db, std::string sql, nlohmann::json values, SqlReply reply);
  /** Runs a statement once per row of values, each bound after `shared`; answers as execute. */
  void execute_rows(const std::string& db, std::string sql, nlohmann::json shared, nlohmann::json rows, SqlReply reply);
  /** Runs a query; answers the rows in the given shape. */
  void select(const std::string& db, std::string sql, nlohmann::json values, SqlReply reply,
              SqlConnection::RowShape shape = SqlConnection::RowShape::Objects);
  /**
   * Opens the copy `file` for reading only under the connection text `handle` (an existing one is
   * answered as it is); answers the handle, which the statement calls then take like any other.
   */
  void open_copy(const std::string& handle, std::filesystem::path file, SqlReply reply);
  /**
   * Replaces the contents of the open database `db` with those of the copy `copy`, after saving its
   * current contents as `saved_as`; answers {"savedAs": <its file name>}. A copy written by a newer
   * version (a higher user_version) is refused, and nothing is changed.
   */
  void restore(const std::string& db, std::filesystem::path copy, std::filesystem::path saved_as, SqlReply reply);
  /** Closes one database, or all when `db` is empty, after their pending statements. */
  void close(const std::optional<std::string>& db, SqlReply reply);
  /** Closes every database now, waiting for pending statements; used at exit. */
  void close_all();

 private:
  SqlWorker* find(const std::string& db, const SqlReply& reply);
  /** Runs a statement call on the database's worker and answers its outcome. */
  void change(const std::string& db, SqlReply reply, std::function<Result<nlohmann::json>(SqlConnection&)> statement);

  std::optional<std::filesystem::path> data_dir_;
  PostToMain post_;
  std::function<void()> open_gate_;
  std::map<std::string, std::unique_ptr<SqlWorker>> workers_;
};

/** The file a connection text ("sqlite:<bare file name>") names in `data_dir`, or the "invalid connection url" error. */
Result<std::filesystem::path> database_file(const std::filesystem::path& data_dir,
                                            const std::string& url);

}  // namespace tallowmere
