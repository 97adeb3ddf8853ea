// The command bridge: the page's calls by operation name, checked and routed to the services.
// Free of GTK so that the checks can be tested on their own.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "launch_backup.h"
#include "platform.h"
#include "result.h"
#include "sql_bridge.h"

namespace tallowmere {

/** Receives a call's outcome: the result, or the error text the page's promise rejects with. */
using BridgeReply = std::function<void(Result<JsonAnswer>)>;

/** Draws a per-launch key from the operating system's random source, as 64 hex digits. */
std::string random_bridge_key();

/** Routes the page's calls; refuses any without the launch key or from a page not ours. */
class CommandBridge {
 public:
  /** `data_dir` is the folder the SQL bridge opens databases in (empty when the system names none). */
  CommandBridge(std::string key, Platform& platform, SqlBridge& sql,
                std::optional<std::filesystem::path> data_dir = std::nullopt);

  /** What `launch_backup_status` answers: how this launch's backup went. */
  void set_launch_backup(LaunchBackupOutcome outcome);
  /** The same, for a backup still running: the status call waits for it. */
  void set_launch_backup(std::shared_future<LaunchBackupOutcome> outcome) { launch_backup_ = std::move(outcome); }

  /** The script injected at document start: the presence flag and the key, both read-only. */
  std::string injected_script() const;

  /**
   * Handles one call as the page sends it: JSON text {key, command, args}. Text that is not JSON
   * is refused like any malformed call; the answer comes back as the envelope's texts.
   */
  void receive(std::string_view page_uri, std::string_view request, PageReply reply);

  /**
   * Handles one call {key, command, args} made by the page at `page_uri`. The reply comes at
   * once or later, always through `reply`. The message is taken so its bound values move on
   * to the SQL worker without a copy.
   */
  void dispatch(std::string_view page_uri, nlohmann::json message, BridgeReply reply);

 private:
  // One operation: its checked arguments in, its answer (now or later) through the reply.
  using Handler = void (CommandBridge::*)(nlohmann::json args, BridgeReply reply);
  /** The operations by the name the page calls them. */
  static const std::unordered_map<std::string_view, Handler>& handlers();

  void app_version(nlohmann::json args, BridgeReply reply);
  void launch_backup_status(nlohmann::json args, BridgeReply reply);
  void data_location(nlohmann::json args, BridgeReply reply);
  void open_url(nlohmann::json args, BridgeReply reply);
  void dialog_ask(nlohmann::json args, BridgeReply reply);
  void window_theme(nlohmann::json args, BridgeReply reply);
  void print(nlohmann::json args, BridgeReply reply);
  void sql_load(nlohmann::json args, BridgeReply reply);
  void sql_execute(nlohmann::json args, BridgeReply reply);
  void sql_execute_rows(nlohmann::json args, BridgeReply reply);
  void sql_select(nlohmann::json args, BridgeReply reply);
  void sql_select_rows(nlohmann::json args, BridgeReply reply);
  void select(nlohmann::json args, BridgeReply reply, SqlConnection::RowShape shape);
  void sql_close(nlohmann::json args, BridgeReply reply);
  void launch_copies_list(nlohmann::json args, BridgeReply reply);
  void launch_copy_open(nlohmann::json args, BridgeReply reply);
  void launch_copy_restore(nlohmann::json args, BridgeReply reply);
  /** The launch copy the call's "name" argument names, found among those the shell wrote. */
  Result<std::filesystem::path> launch_copy_arg(const nlohmann::json& args) const;

  std::string key_;
  Platform& platform_;
  SqlBridge& sql_;
  std::optional<std::filesystem::path> data_dir_;
  std::shared_future<LaunchBackupOutcome> launch_backup_;
};

}  // namespace tallowmere
