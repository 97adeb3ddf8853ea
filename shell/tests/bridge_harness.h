// Calls the SQL bridge from a test as if it were the page: replies are awaited in order.
#pragma once

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "sql_bridge.h"

namespace tallowmere::testing {

/** Runs posted replies at once on the posting thread and records which thread that was. */
struct InlinePoster {
  std::mutex mutex;
  std::vector<std::thread::id> reply_threads;

  PostToMain poster() {
    return [this](std::function<void()> task) {
      {
        std::lock_guard lock(mutex);
        reply_threads.push_back(std::this_thread::get_id());
      }
      task();
    };
  }
};

/** A reply that can be awaited. */
struct Pending {
  std::shared_ptr<std::promise<Result<nlohmann::json>>> promise =
      std::make_shared<std::promise<Result<nlohmann::json>>>();
  std::future<Result<nlohmann::json>> future = promise->get_future();

  // The answer's text is read back as a value, so a test also sees that it is well-formed JSON.
  std::function<void(Result<JsonAnswer>)> reply() {
    return [promise = promise](Result<JsonAnswer> outcome) {
      if (!outcome) return promise->set_value(outcome.error());
      promise->set_value(nlohmann::json::parse(outcome.value().text()));
    };
  }
  Result<nlohmann::json> get() { return future.get(); }
};

inline nlohmann::json ok(Result<nlohmann::json> outcome) {
  EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.error().message);
  return outcome.ok() ? outcome.value() : nlohmann::json();
}

inline std::string failure(Result<nlohmann::json> outcome) {
  EXPECT_FALSE(outcome.ok()) << "expected a failure, got " << (outcome.ok() ? outcome.value().dump() : "");
  return outcome.ok() ? std::string() : outcome.error().message;
}

inline Result<nlohmann::json> load(SqlBridge& bridge, const std::string& url) {
  Pending pending;
  bridge.load(url, pending.reply());
  return pending.get();
}

inline Result<nlohmann::json> execute(SqlBridge& bridge, const std::string& db,
                                      const std::string& sql, nlohmann::json values = nlohmann::json::array()) {
  Pending pending;
  bridge.execute(db, sql, std::move(values), pending.reply());
  return pending.get();
}

inline Result<nlohmann::json> execute_rows(SqlBridge& bridge, const std::string& db, const std::string& sql,
                                           nlohmann::json shared, nlohmann::json rows) {
  Pending pending;
  bridge.execute_rows(db, sql, std::move(shared), std::move(rows), pending.reply());
  return pending.get();
}

inline Result<nlohmann::json> select(SqlBridge& bridge, const std::string& db,
                                     const std::string& sql, nlohmann::json values = nlohmann::json::array(),
                                     SqlConnection::RowShape shape = SqlConnection::RowShape::Objects) {
  Pending pending;
  bridge.select(db, sql, std::move(values), pending.reply(), shape);
  return pending.get();
}

}  // namespace tallowmere::testing
