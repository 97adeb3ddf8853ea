#include "sql_bridge.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app_paths.h"
#include "config.h"
#include "platform.h"
#include "replace_file.h"
#include "sql_connection.h"
#include "storage_failure.h"

namespace tallowmere {

using nlohmann::json;

/** One thread running one connection's tasks in arrival order. */
class SqlWorker {
 public:
  using Task = std::function<void(std::unique_ptr<SqlConnection>&)>;

  SqlWorker() : thread_([this] { loop(); }) {}

  // Drains the queue, closes the connection (checkpointing its log) and joins.
  ~SqlWorker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void push(Task task) {
    {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
  }

 private:
  void loop() {
    std::unique_ptr<SqlConnection> connection;
    for (;;) {
      Task task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) break;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task(connection);
      if (connection) checkpoint_when_idle(*connection);
    }
  }

  // A grown log is copied back once no call has come for a moment, so the copy never holds up
  // the call after a large commit (a statement's staging, then its commit: 20-35 ms each time).
  void checkpoint_when_idle(SqlConnection& connection) {
    const auto need = connection.checkpoint_need();
    if (need == SqlConnection::CheckpointNeed::None) return;
    if (need == SqlConnection::CheckpointNeed::WhenIdle) {
      std::unique_lock lock(mutex_);
      const bool called = wake_.wait_for(lock, kIdleBeforeCheckpoint, [this] { return stopping_ || !tasks_.empty(); });
      // Closing checkpoints anyway; a call that came first is answered first.
      if (called) return;
    }
    connection.checkpoint_if_due();
  }

  static constexpr std::chrono::milliseconds kIdleBeforeCheckpoint{250};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the queue above exists
};

namespace {

constexpr std::string_view kSqlitePrefix = "sqlite:";

// An answer this large leaves its memory handed back once it is sent: the 10 MB register of
// 100,000 entries kept the shell ~20 MiB larger all launch long.
constexpr std::size_t kLargeAnswerBytes = 1 << 20;

std::string not_loaded(const std::string& db) { return "database " + db + " not loaded"; }

// Written out on the worker, so the main thread only hands the text over. A failure of the
// data's place (a full disk, a folder or data file that cannot be written or is not a file) is
// said as such, naming the folder or file.
template <class T>
Result<JsonAnswer> answer(Result<T> outcome, const std::filesystem::path& dir) {
  if (!outcome) return explain_storage_failure(outcome.error(), dir, dir / config::kDatabaseFile);
  if constexpr (std::is_same_v<T, std::string>) {
    return JsonAnswer::from_text(std::move(outcome.value()));
  } else {
    return JsonAnswer(outcome.value());
  }
}

}  // namespace

Result<std::filesystem::path> database_file(const std::filesystem::path& data_dir,
                                            const std::string& url) {
  const Error invalid{"invalid connection url: " + url};
  if (!url.starts_with(kSqlitePrefix)) return invalid;
  const std::string name = url.substr(kSqlitePrefix.size());
  // A bare file name directly in the data directory: never a path, so neither a folder outside
  // nor the launch copies in backups/ (only ever opened read-only) can be loaded for writing.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return invalid;
  return data_dir / name;
}

SqlBridge::SqlBridge(std::optional<std::filesystem::path> data_dir, PostToMain post)
    : data_dir_(std::move(data_dir)), post_(std::move(post)) {}

SqlBridge::~SqlBridge() { close_all(); }

void SqlBridge::load(const std::string& url, SqlReply reply) {
  if (!url.starts_with(kSqlitePrefix)) return reply(Error{"invalid connection url: " + url});
  if (!data_dir_) return reply(Error{"the data directory cannot be determined"});
  auto file = database_file(*data_dir_, url);
  if (!file) return reply(file.error());
  auto& worker = workers_[url];
  if (!worker) worker = std::make_unique<SqlWorker>();
  // A failed open leaves the worker without a connection; later statements then answer "not
  // loaded" and a later load tries again.
  worker->push([post = post_, dir = *data_dir_, file = file.value(), url, gate = open_gate_,
                reply = std::move(reply)](std::unique_ptr<SqlConnection>& connection) {
    Result<json> outcome = json(url);
    if (!connection) {
      if (gate) gate();
      if (auto made = ensure_private_directory(dir); !made) {
        outcome = Error{made.error().message};
      } else if (auto opened = SqlConnection::open(file); !opened) {
        outcome = opened.error();
      } else {
        connection = std::move(opened.value());
      }
    }
    post([reply, outcome = answer(std::move(outcome), dir)]() mutable { reply(std::move(outcome)); });
  });
}

void SqlBridge::open_copy(const std::string& handle, std::filesystem::path file, SqlReply reply) {
  auto& worker = workers_[handle];
  if (!worker) worker = std::make_unique<SqlWorker>();
  worker->push([post = post_, dir = data_dir_.value_or(std::filesystem::path()), handle, file = std::move(file),
                reply = std::move(reply)](std::unique_ptr<SqlConnection>& connection) {
    Result<json> outcome = json(handle);
    if (!connection) {
      if (auto opened = SqlConnection::open_copy(file); !opened) {
        outcome = opened.error();
      } else {
        connection = std::move(opened.value());
      }
    }
    post([reply, outcome = answer(std::move(outcome), dir)]() mutable { reply(std::move(outcome)); });
  });
}

namespace {

constexpr std::string_view kNewerCopy =
    "That copy was made by a newer version of Tallowmere; it cannot be restored here.";

// On the database's own worker, between the page's statements: the copy is checked (readable,
// whole, not newer), the current data saved beside the copies, then every page replaced.
Result<json> restore_copy(SqlConnection& live, const std::filesystem::path& copy, const std::filesystem::path& saved_as) {
  auto source = SqlConnection::open_copy(copy);
  if (!source) return source.error();
  auto check = source.value()->select("PRAGMA quick_check", json::array());
  if (!check) return check.error();
  if (check.value() != R"([{"quick_check":"ok"}])") return Error{"That copy is damaged; it cannot be restored."};
  auto copy_version = source.value()->user_version();
  if (!copy_version) return copy_version.error();
  auto live_version = live.user_version();
  if (!live_version) return live_version.error();
  if (copy_version.value() > live_version.value()) return Error{std::string(kNewerCopy)};
  auto saved = replace_file(saved_as, [&](const std::filesystem::path& partial) { return live.save_copy(partial); });
  if (!saved) return saved.error();
  if (auto replaced = live.replace_contents(*source.value()); !replaced) return replaced.error();
  return json{{"savedAs", saved_as.filename().string()}};
}

}  // namespace

void SqlBridge::restore(const std::string& db, std::filesystem::path copy, std::filesystem::path saved_as,
                        SqlReply reply) {
  SqlWorker* worker = find(db, reply);
  if (!worker) return;
  worker->push([post = post_, dir = data_dir_.value_or(std::filesystem::path()), db, copy = std::move(copy),
                saved_as = std::move(saved_as), reply = std::move(reply)](std::unique_ptr<SqlConnection>& connection) {
    Result<json> outcome = connection ? restore_copy(*connection, copy, saved_as) : Result<json>(Error{not_loaded(db)});
    post([reply, outcome = answer(std::move(outcome), dir)]() mutable { reply(std::move(outcome)); });
  });
}

SqlWorker* SqlBridge::find(const std::string& db, const SqlReply& reply) {
  auto found = workers_.find(db);
  if (found == workers_.end()) {
    reply(Error{not_loaded(db)});
    return nullptr;
  }
  return found->second.get();
}

void SqlBridge::change(const std::string& db, SqlReply reply, std::function<Result<json>(SqlConnection&)> statement) {
  SqlWorker* worker = find(db, reply);
  if (!worker) return;
  worker->push([post = post_, dir = data_dir_.value_or(std::filesystem::path()), db, statement = std::move(statement),
                reply = std::move(reply)](std::unique_ptr<SqlConnection>& connection) {
    Result<JsonAnswer> outcome = connection ? answer(statement(*connection), dir) : Result<JsonAnswer>(Error{not_loaded(db)});
    post([reply, outcome = std::move(outcome)]() mutable { reply(std::move(outcome)); });
  });
}

void SqlBridge::execute(const std::string& db, std::string sql, json values, SqlReply reply) {
  change(db, std::move(reply), [sql = std::move(sql), values = std::move(values)](SqlConnection& connection) {
    return connection.execute(sql, values);
  });
}

void SqlBridge::execute_rows(const std::string& db, std::string sql, json shared, json rows, SqlReply reply) {
  change(db, std::move(reply), [sql = std::move(sql), shared = std::move(shared), rows = std::move(rows)](SqlConnection& connection) {
    return connection.execute_rows(sql, shared, rows);
  });
}

void SqlBridge::select(const std::string& db, std::string sql, json values, SqlReply reply,
                       SqlConnection::RowShape shape) {
  SqlWorker* worker = find(db, reply);
  if (!worker) return;
  worker->push([post = post_, dir = data_dir_.value_or(std::filesystem::path()), db, sql = std::move(sql),
                values = std::move(values), reply = std::move(reply), shape](std::unique_ptr<SqlConnection>& connection) {
    Result<JsonAnswer> outcome = Error{not_loaded(db)};
    if (connection) outcome = answer(connection->select(sql, values, shape), dir);
    const bool large = outcome && outcome.value().text().size() >= kLargeAnswerBytes;
    // A read this large went through most of the file, and the page cache the import widens
    // (16 MB) would keep it all resident while the page holds the same rows.
    if (large) connection->release_cache();
    post([reply, outcome = std::move(outcome), large]() mutable {
      reply(std::move(outcome));
      // The answer and its copies on the way to the page are freed by now.
      if (large) release_free_memory();
    });
  });
}

void SqlBridge::close(const std::optional<std::string>& db, SqlReply reply) {
  if (!db) {
    close_all();
    return reply(json(nullptr));
  }
  auto found = workers_.find(*db);
  if (found == workers_.end()) return reply(Error{not_loaded(*db)});
  // Destroying the worker waits for the statements already queued, then closes.
  workers_.erase(found);
  reply(json(nullptr));
}

void SqlBridge::close_all() { workers_.clear(); }

}  // namespace tallowmere
