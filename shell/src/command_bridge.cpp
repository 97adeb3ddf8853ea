#include "command_bridge.h"

#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "app_origin.h"
#include "config.h"
#include "launch_copies.h"
#include "message_dialog.h"
#include "url_opener.h"

namespace tallowmere {

using nlohmann::json;

namespace {

// The connection text of the household's database, as the page loads it.
const std::string kMainDatabaseUrl = "sqlite:" + std::string(config::kDatabaseFile);

// Connection texts of launch copies: never a "sqlite:" text, so sql_load cannot open one for writing.
constexpr std::string_view kLaunchCopyHandlePrefix = "launch-copy:";

bool same_key(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

Result<std::string> text_arg(const json& args, const char* name) {
  auto found = args.find(name);
  if (found == args.end() || !found->is_string()) {
    return Error{std::string("missing text argument '") + name + "'"};
  }
  return found->get<std::string>();
}

// A statement call's arguments: the connection, the SQL text and its bound values (none when absent).
struct StatementArgs {
  std::string db;
  std::string sql;
  json values;
};

Result<StatementArgs> statement_args(json& args) {
  auto db = text_arg(args, "db");
  if (!db) return db.error();
  auto sql = text_arg(args, "sql");
  if (!sql) return sql.error();
  json values = json::array();
  if (auto given = args.find("values"); given != args.end() && !given->is_null()) values = std::move(*given);
  return StatementArgs{std::move(db.value()), std::move(sql.value()), std::move(values)};
}

}  // namespace

std::string random_bridge_key() {
  std::array<unsigned char, 32> bytes{};
  // Start-up cannot go on without a key: the page's calls could not be told from anyone else's.
  if (auto filled = fill_from_system_random(bytes); !filled) {
    throw std::runtime_error("the random source cannot be read: " + filled.error().message);
  }
  std::string key;
  for (unsigned char byte : bytes) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    key += digits;
  }
  return key;
}

CommandBridge::CommandBridge(std::string key, Platform& platform, SqlBridge& sql,
                             std::optional<std::filesystem::path> data_dir)
    : key_(std::move(key)), platform_(platform), sql_(sql), data_dir_(std::move(data_dir)) {
  set_launch_backup(LaunchBackupOutcome{});
}

void CommandBridge::set_launch_backup(LaunchBackupOutcome outcome) {
  std::promise<LaunchBackupOutcome> known;
  known.set_value(std::move(outcome));
  launch_backup_ = known.get_future().share();
}

std::string CommandBridge::injected_script() const {
  return "Object.defineProperty(window, '__TALLOWMERE_SHELL__', {value: true});\n"
         "Object.defineProperty(window, '__TALLOWMERE_KEY__', {value: " +
         json(key_).dump() + "});\n";
}

void CommandBridge::receive(std::string_view page_uri, std::string_view request, PageReply reply) {
  json message = json::parse(request, nullptr, false);
  if (message.is_discarded()) message = json();
  auto answered = std::make_shared<bool>(false);
  BridgeReply to_page = [reply = std::move(reply), answered](Result<JsonAnswer> outcome) {
    if (*answered) return;  // a call is answered once, whatever happens after
    *answered = true;
    if (!outcome) return reply(outcome.error());
    reply(outcome.value().text());
  };
  try {
    dispatch(page_uri, std::move(message), to_page);
  } catch (const std::exception& error) {
    // Every call is answered, so the page never waits on a promise that cannot settle.
    to_page(Error{std::string("the shell could not handle the call: ") + error.what()});
  }
}

void CommandBridge::dispatch(std::string_view page_uri, json message, BridgeReply reply) {
  if (!is_app_uri(page_uri)) return reply(Error{"refused: the page is not the application's"});
  if (!message.is_object()) return reply(Error{"refused: a call must be an object"});
  auto key = message.find("key");
  if (key == message.end() || !key->is_string() ||
      !same_key(key->get_ref<const std::string&>(), key_)) {
    return reply(Error{"refused: the call does not carry the launch key"});
  }
  auto command = message.find("command");
  if (command == message.end() || !command->is_string()) {
    return reply(Error{"refused: the call names no command"});
  }
  json args = json::object();
  if (auto given = message.find("args"); given != message.end() && !given->is_null()) {
    args = std::move(*given);
  }
  if (!args.is_object()) return reply(Error{"the arguments must be an object"});
  const auto& table = handlers();
  auto handler = table.find(command->get_ref<const std::string&>());
  if (handler == table.end()) return reply(Error{"unknown command: " + command->get<std::string>()});
  (this->*handler->second)(std::move(args), std::move(reply));
}

const std::unordered_map<std::string_view, CommandBridge::Handler>& CommandBridge::handlers() {
  static const std::unordered_map<std::string_view, Handler> table{
      {"app_version", &CommandBridge::app_version},
      {"launch_backup_status", &CommandBridge::launch_backup_status},
      {"data_location", &CommandBridge::data_location},
      {"open_url", &CommandBridge::open_url},
      {"dialog_ask", &CommandBridge::dialog_ask},
      {"window_theme", &CommandBridge::window_theme},
      {"print", &CommandBridge::print},
      {"sql_load", &CommandBridge::sql_load},
      {"sql_execute", &CommandBridge::sql_execute},
      {"sql_execute_rows", &CommandBridge::sql_execute_rows},
      {"sql_select", &CommandBridge::sql_select},
      {"sql_select_rows", &CommandBridge::sql_select_rows},
      {"sql_close", &CommandBridge::sql_close},
      {"launch_copies_list", &CommandBridge::launch_copies_list},
      {"launch_copy_open", &CommandBridge::launch_copy_open},
      {"launch_copy_restore", &CommandBridge::launch_copy_restore},
  };
  return table;
}

void CommandBridge::app_version(json, BridgeReply reply) { reply(json(std::string(config::kVersion))); }

// The same answer all launch long; the page decides where (and how often) to mention it.
// The page asks after its database has opened, which waits for the backup, so this rarely waits.
void CommandBridge::launch_backup_status(json, BridgeReply reply) {
  const LaunchBackupOutcome& outcome = launch_backup_.get();
  reply(json{{"failed", outcome.failed}, {"error", outcome.error}});
}

// Where the data and the launch backups live, so the page can name them when it cannot open.
void CommandBridge::data_location(json, BridgeReply reply) {
  if (!data_dir_) return reply(Error{"the data directory cannot be determined"});
  reply(json{{"dataDir", data_dir_->string()}, {"backupDir", (*data_dir_ / config::kBackupFolder).string()}});
}

void CommandBridge::open_url(json args, BridgeReply reply) {
  auto url = text_arg(args, "url");
  if (!url) return reply(url.error());
  if (auto allowed = check_openable_url(url.value()); !allowed) return reply(allowed.error());
  auto opened = platform_.open_uri(url.value());
  opened ? reply(json(nullptr)) : reply(opened.error());
}

// The page's theme, for what the system draws around and over it (drop-down lists).
void CommandBridge::window_theme(json args, BridgeReply reply) {
  auto dark = args.find("dark");
  if (dark == args.end() || !dark->is_boolean()) return reply(Error{"missing true/false argument 'dark'"});
  platform_.prefer_dark_theme(dark->get<bool>());
  reply(json(nullptr));
}

// Printing on the paper the page chose for the household; the answer comes before the dialog.
void CommandBridge::print(json args, BridgeReply reply) {
  auto name = text_arg(args, "paper");
  if (!name) return reply(name.error());
  auto paper = paper_named(name.value());
  if (!paper) return reply(paper.error());
  platform_.print(paper.value());
  reply(json(nullptr));
}

void CommandBridge::dialog_ask(json args, BridgeReply reply) {
  auto request = parse_dialog_request(args);
  if (!request) return reply(request.error());
  platform_.ask(request.value(), [reply = std::move(reply)](std::string label) { reply(json(label)); });
}

void CommandBridge::sql_load(json args, BridgeReply reply) {
  auto db = text_arg(args, "db");
  if (!db) return reply(db.error());
  sql_.load(db.value(), std::move(reply));
}

void CommandBridge::sql_execute(json args, BridgeReply reply) {
  auto statement = statement_args(args);
  if (!statement) return reply(statement.error());
  auto& [db, sql, values] = statement.value();
  sql_.execute(db, std::move(sql), std::move(values), std::move(reply));
}

// {db, sql, values, rows}: the statement once per row, bound with the shared values then the
// row's own. Many rows cross as plain lists in one request, parsed once.
void CommandBridge::sql_execute_rows(json args, BridgeReply reply) {
  auto rows = args.find("rows");
  if (rows == args.end() || !rows->is_array()) return reply(Error{"missing list argument 'rows'"});
  json taken = std::move(*rows);
  auto statement = statement_args(args);
  if (!statement) return reply(statement.error());
  auto& [db, sql, values] = statement.value();
  sql_.execute_rows(db, std::move(sql), std::move(values), std::move(taken), std::move(reply));
}

void CommandBridge::sql_select(json args, BridgeReply reply) {
  select(std::move(args), std::move(reply), SqlConnection::RowShape::Objects);
}

// Answers {"columns": [...], "rows": [[...], ...]}: each name once, for long results.
void CommandBridge::sql_select_rows(json args, BridgeReply reply) {
  select(std::move(args), std::move(reply), SqlConnection::RowShape::Lists);
}

void CommandBridge::select(json args, BridgeReply reply, SqlConnection::RowShape shape) {
  auto statement = statement_args(args);
  if (!statement) return reply(statement.error());
  auto& [db, sql, values] = statement.value();
  sql_.select(db, std::move(sql), std::move(values), std::move(reply), shape);
}

void CommandBridge::sql_close(json args, BridgeReply reply) {
  auto db = args.find("db");
  if (db != args.end() && !db->is_null() && !db->is_string()) return reply(Error{"missing text argument 'db'"});
  std::optional<std::string> which;
  if (db != args.end() && db->is_string()) which = db->get<std::string>();
  sql_.close(which, std::move(reply));
}

// The copies in backups/, newest first, as the page lists them.
void CommandBridge::launch_copies_list(json, BridgeReply reply) {
  if (!data_dir_) return reply(Error{"the data directory cannot be determined"});
  auto copies = list_copies(*data_dir_ / config::kBackupFolder);
  if (!copies) return reply(copies.error());
  json list = json::array();
  for (const LaunchCopy& copy : copies.value()) {
    list.push_back({{"name", copy.name}, {"modifiedAt", iso_utc(copy.modified_seconds)}, {"sizeBytes", copy.size_bytes}});
  }
  reply(list);
}

Result<std::filesystem::path> CommandBridge::launch_copy_arg(const json& args) const {
  if (!data_dir_) return Error{"the data directory cannot be determined"};
  auto name = text_arg(args, "name");
  if (!name) return name.error();
  return find_copy(*data_dir_ / config::kBackupFolder, name.value());
}

// Answers a connection text for the statement calls; the copy is read and never written.
void CommandBridge::launch_copy_open(json args, BridgeReply reply) {
  auto copy = launch_copy_arg(args);
  if (!copy) return reply(copy.error());
  sql_.open_copy(std::string(kLaunchCopyHandlePrefix) + copy.value().filename().string(), copy.value(), std::move(reply));
}

void CommandBridge::launch_copy_restore(json args, BridgeReply reply) {
  auto copy = launch_copy_arg(args);
  if (!copy) return reply(copy.error());
  // Named by the time of the restore; a second restore within the same second takes the next one.
  const std::filesystem::path folder = copy.value().parent_path();
  std::int64_t seconds = unix_seconds_now();
  std::error_code ignored;
  while (std::filesystem::exists(folder / copy_name(CopyKind::BeforeRestore, seconds), ignored)) ++seconds;
  sql_.restore(std::string(kMainDatabaseUrl), copy.value(), folder / copy_name(CopyKind::BeforeRestore, seconds),
               std::move(reply));
}

}  // namespace tallowmere
