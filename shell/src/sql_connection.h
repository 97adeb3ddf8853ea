// One open SQLite database: runs statements with bound values and answers in the wire's terms.
// Not thread-safe on its own; the SQL bridge gives each connection a worker thread.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "result.h"

namespace tallowmere {

/** An open database with a cache of prepared statements. */
class SqlConnection {
 public:
  /** Opens (creating when missing) the file; a new file is switched to write-ahead logging. */
  static Result<std::unique_ptr<SqlConnection>> open(const std::filesystem::path& file);

  /**
   * Opens a copy of a database to be read and never written (a launch copy): read-only, its
   * statements limited to reading, and nothing made beside the file.
   */
  static Result<std::unique_ptr<SqlConnection>> open_copy(const std::filesystem::path& file);

  ~SqlConnection();
  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  /** Runs the statement(s) with `values` bound in order; answers [rows changed, last insert id]. */
  Result<nlohmann::json> execute(const std::string& sql, const nlohmann::json& values);

  /**
   * Runs one statement once for each row of `rows`, binding `shared` and then the row's values,
   * inside the caller's transaction only; answers [rows changed, last insert id]. The rows are
   * one unit: when one fails, none of them stays written. A 10,000-row import binds its values here directly, where one JSON text
   * unpacked by SQLite cost twice the time (the text escaped inside the request, read twice).
   */
  Result<nlohmann::json> execute_rows(const std::string& sql, const nlohmann::json& shared, const nlohmann::json& rows);

  /** Writes a complete copy of the database to `target` (created; an existing file is overwritten). */
  Result<Done> save_copy(const std::filesystem::path& target);

  /**
   * Replaces every page of this database with those of `source`, through this connection, so no
   * file changes under an open connection and the journal mode stays. Fails while a statement runs.
   */
  Result<Done> replace_contents(SqlConnection& source);

  /** The database's PRAGMA user_version. */
  Result<long long> user_version();

  /** How far a checkpoint is from being needed, after the last commit. */
  enum class CheckpointNeed {
    None,
    /** The log has grown past its usual size: copy it back when the connection is idle. */
    WhenIdle,
    /** The log has grown so far that it is copied back even between busy calls. */
    Now,
  };

  /** Whether the write-ahead log should be copied back, outside any transaction. */
  CheckpointNeed checkpoint_need() const;

  /** Copies a grown write-ahead log back into the file, outside any transaction. */
  void checkpoint_if_due();

  /** Lets go of the pages cached from the file (kept only while a statement still needs them). */
  void release_cache();

  /** How a query's rows are written. */
  enum class RowShape {
    /** A list of objects keyed by column name or alias as written, in column order. */
    Objects,
    /**
     * {"columns":[name…],"rows":[[value…]…]}: each name written once (none without rows). A
     * register of 100,000 entries is 10 MB of text instead of 18 MB, and crosses to the page in
     * half the time.
     */
    Lists,
  };

  /**
   * Runs a query; answers its rows as JSON text in the given shape. Written directly, as a
   * result can hold many thousand rows.
   */
  Result<std::string> select(const std::string& sql, const nlohmann::json& values, RowShape shape = RowShape::Objects);

 private:
  struct Impl;
  explicit SqlConnection(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tallowmere
