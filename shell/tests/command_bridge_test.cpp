/*
 * Drives the command bridge as the page would and checks both the answer and what reached the
 * platform. Most cases go through command(), which adds the launch key, then call(), which
 * dispatches a JSON value and waits for the reply. Cases about the text form use receive() and
 * collect the replies in a vector. Behind the bridge stand a real SqlBridge on a temporary folder
 * and a FakePlatform, whose recorded lists show that refused calls had no effect. Each test gets a
 * fresh set of these objects.
 */
#include "command_bridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "bridge_harness.h"
#include "fake_platform.h"
#include "temp_dir.h"

namespace tallowmere {
namespace {

using nlohmann::json;
using testing::failure;
using testing::FakePlatform;
using testing::InlinePoster;
using testing::ok;
using testing::Pending;
using testing::TempDir;

constexpr const char* kPage = "tallowmere://app/";
const std::string kKey(64, 'a');

// Member order matters: data_dir is derived from temp, the SQL bridge posts through poster, and
// the command bridge uses platform and sql. Destruction runs in reverse, so each object outlives
// those that use it and the temporary folder goes last.
class CommandBridgeTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::filesystem::path data_dir = temp.path() / "data";
  InlinePoster poster;
  SqlBridge sql{data_dir, poster.poster()};
  FakePlatform platform;
  CommandBridge bridge{kKey, platform, sql, data_dir};

  // Sends the message as it stands, with or without a key, and blocks until the reply arrives. A
  // call that is never answered therefore hangs the test instead of failing it.
  Result<json> call(const json& message, const char* page = kPage) {
    Pending pending;
    bridge.dispatch(page, message, pending.reply());
    return pending.get();
  }
  // Wraps a command in a well-formed message with the right key, so that a failure comes from the
  // command and not from the key check.
  Result<json> command(const std::string& name, json args = json::object()) {
    return call(json{{"key", kKey}, {"command", name}, {"args", std::move(args)}});
  }
};

TEST_F(CommandBridgeTest, RefusesACallWithoutTheLaunchKey) {
  const json load_args = {{"db", "sqlite:tallowmere.db"}};
  // In turn: no key, a wrong key of the right length, a key one character short, a key that is a
  // number, and two messages that are not objects. The short key is 63 of the 64 characters, so a
  // comparison that stopped at the shorter length would let it in.
  for (const json& message : {
           json{{"command", "sql_load"}, {"args", load_args}},
           json{{"key", std::string(64, 'b')}, {"command", "sql_load"}, {"args", load_args}},
           json{{"key", kKey.substr(1)}, {"command", "sql_load"}, {"args", load_args}},
           json{{"key", 7}, {"command", "sql_load"}, {"args", load_args}},
           json("sql_load"),
           json(),
       }) {
    EXPECT_TRUE(failure(call(message)).starts_with("refused")) << message.dump();
  }
  EXPECT_FALSE(std::filesystem::exists(data_dir)) << "a refused load must not touch the disk";
}

TEST_F(CommandBridgeTest, RefusesACallFromAPageThatIsNotOurs) {
  const json message = {{"key", kKey}, {"command", "app_version"}};
  for (const char* page : {"https://example.com/", "tallowmere://app.example.com/", "tallowmere://application/",
                           "about:blank", ""}) {
    EXPECT_TRUE(failure(call(message, page)).starts_with("refused")) << page;
  }
  // The same message passes from our own page, so the refusals above were due to the address. It
  // also shows that app_version needs no args.
  EXPECT_EQ(ok(call(message, "tallowmere://app/index.html")), json("1.2.0"));
}

// The steps build on one another: the table made first collects the rows that the later counts and
// selects expect.
TEST_F(CommandBridgeTest, RoutesTheSqlOperations) {
  EXPECT_EQ(ok(command("sql_load", {{"db", "sqlite:tallowmere.db"}})), json("sqlite:tallowmere.db"));
  ok(command("sql_execute", {{"db", "sqlite:tallowmere.db"}, {"sql", "CREATE TABLE t (v)"}}));
  // The answer pairs the rows changed with the last row id: [1, 1] for this first row, then [2, 3]
  // once two more are added below.
  EXPECT_EQ(ok(command("sql_execute", {{"db", "sqlite:tallowmere.db"}, {"sql", "INSERT INTO t VALUES (?)"},
                                    {"values", json::array({"a"})}})),
            json::array({1, 1}));
  ok(command("sql_execute", {{"db", "sqlite:tallowmere.db"}, {"sql", "BEGIN"}}));
  // Shared values are bound before each row's own, so "b" joined with "1" and "2" gives b1 and b2.
  EXPECT_EQ(ok(command("sql_execute_rows", {{"db", "sqlite:tallowmere.db"}, {"sql", "INSERT INTO t VALUES (? || ?)"},
                                         {"values", json::array({"b"})}, {"rows", json::parse(R"([["1"],["2"]])")}})),
            json::array({2, 3}));
  ok(command("sql_execute", {{"db", "sqlite:tallowmere.db"}, {"sql", "COMMIT"}}));
  EXPECT_EQ(failure(command("sql_execute_rows", {{"db", "sqlite:tallowmere.db"}, {"sql", "INSERT INTO t VALUES (?)"}})),
            "missing list argument 'rows'");
  EXPECT_EQ(ok(command("sql_select", {{"db", "sqlite:tallowmere.db"}, {"sql", "SELECT v AS value FROM t"}})),
            json::parse(R"([{"value":"a"},{"value":"b1"},{"value":"b2"}])"));
  // Same query as above in the other shape: column names once, then each row as a plain list.
  EXPECT_EQ(ok(command("sql_select_rows", {{"db", "sqlite:tallowmere.db"}, {"sql", "SELECT v AS value FROM t"}})),
            json::parse(R"({"columns":["value"],"rows":[["a"],["b1"],["b2"]]})"));
  EXPECT_EQ(ok(command("sql_close", {{"db", "sqlite:tallowmere.db"}})), json(nullptr));
  // Closing forgets the database, so a later query fails until it is loaded again.
  EXPECT_EQ(failure(command("sql_select", {{"db", "sqlite:tallowmere.db"}, {"sql", "SELECT 1"}})),
            "database sqlite:tallowmere.db not loaded");
  EXPECT_EQ(failure(command("sql_select", {{"sql", "SELECT 1"}})), "missing text argument 'db'");
}

TEST_F(CommandBridgeTest, OpensOnlyWebMailAndPhoneAddresses) {
  EXPECT_EQ(ok(command("open_url", {{"url", "https://tallowmere.app"}})), json(nullptr));
  EXPECT_FALSE(command("open_url", {{"url", "file:///etc/passwd"}}).ok());
  EXPECT_FALSE(command("open_url", json::object()).ok());
  // One entry only: the file address and the call without an address never reached the platform.
  EXPECT_EQ(platform.opened, std::vector<std::string>{"https://tallowmere.app"});
}

TEST_F(CommandBridgeTest, PassesThePageThemeToTheWindowSystem) {
  EXPECT_EQ(ok(command("window_theme", {{"dark", true}})), json(nullptr));
  EXPECT_EQ(ok(command("window_theme", {{"dark", false}})), json(nullptr));
  EXPECT_EQ(failure(command("window_theme", {{"dark", "yes"}})), "missing true/false argument 'dark'");
  EXPECT_EQ(failure(command("window_theme", json::object())), "missing true/false argument 'dark'");
  // Just the two valid calls were passed on. The text "yes" is not taken as true.
  EXPECT_EQ(platform.themes, (std::vector<bool>{true, false}));
}

TEST_F(CommandBridgeTest, PrintsOnlyOnTheTwoPapersThePageCanName) {
  EXPECT_EQ(ok(command("print", {{"paper", "letter"}})), json(nullptr));
  EXPECT_EQ(ok(command("print", {{"paper", "a4"}})), json(nullptr));
  // Refused, and nothing printed: other names, other spellings, other types, no paper at all.
  for (const json& paper : {json("A4"), json("Letter"), json("legal"), json(""), json(" a4"), json(4), json(nullptr)}) {
    EXPECT_FALSE(command("print", {{"paper", paper}}).ok()) << paper.dump();
  }
  EXPECT_EQ(failure(command("print", {{"paper", "legal"}})), "unknown paper 'legal': expected \"letter\" or \"a4\"");
  EXPECT_EQ(failure(command("print", json::object())), "missing text argument 'paper'");
  // Checked after all the refusals, so it also proves that none of them printed.
  EXPECT_EQ(platform.printed, (std::vector<Paper>{Paper::letter, Paper::a4}));
}

TEST_F(CommandBridgeTest, AsksTheDialogAndAnswersTheChosenLabel) {
  // The fake dialog replies with this label, and the bridge has to hand it back as the text
  // itself, not as an index or true/false.
  platform.answer = "No";
  EXPECT_EQ(ok(command("dialog_ask", {{"message", "Delete this goal?"}, {"title", "Tallowmere"}, {"kind", "info"}})),
            json("No"));
  ASSERT_EQ(platform.asked.size(), 1u);
  EXPECT_EQ(platform.asked[0].message, "Delete this goal?");
  EXPECT_EQ(platform.asked[0].labels, (std::vector<std::string>{"No", "Yes"}));
}

TEST_F(CommandBridgeTest, AsksTheDialogToDefaultToNoForADestructiveQuestion) {
  ok(command("dialog_ask", {{"message", "Erase all Tallowmere data on this device?"}, {"default", "no"}}));
  ok(command("dialog_ask", {{"message", "Load the sample?"}}));
  ASSERT_EQ(platform.asked.size(), 2u);
  // Looked up through the index, so the test holds whatever order the labels are in. Without a
  // "default" argument the choice falls on Yes, as the next line shows.
  EXPECT_EQ(platform.asked[0].labels[platform.asked[0].default_index], "No");
  EXPECT_EQ(platform.asked[1].labels[platform.asked[1].default_index], "Yes");
  EXPECT_EQ(failure(command("dialog_ask", {{"message", "Sure?"}, {"default", "later"}})),
            "unsupported dialog default: \"later\"");
}

TEST_F(CommandBridgeTest, NamesTheDataFolderAndItsBackupFolder) {
  EXPECT_EQ(ok(command("data_location")),
            (json{{"dataDir", data_dir.string()}, {"backupDir", (data_dir / "backups").string()}}));
  // A second pair of bridges without a data folder. command() is tied to the fixture's bridge, so
  // the message is built and dispatched by hand.
  SqlBridge nowhere_sql(std::nullopt, poster.poster());
  CommandBridge nowhere(kKey, platform, nowhere_sql, std::nullopt);
  Pending pending;
  nowhere.dispatch(kPage, {{"key", kKey}, {"command", "data_location"}}, pending.reply());
  EXPECT_EQ(failure(pending.get()), "the data directory cannot be determined");
}

TEST_F(CommandBridgeTest, AnswersEveryCallEvenWhenTheNativeSideThrows) {
  // Makes the fake's ask() throw before it replies, so the only answer can come from the bridge
  // catching the exception.
  platform.dialog_breaks = true;
  std::vector<Result<std::string>> replies;
  bridge.receive(kPage, json{{"key", kKey}, {"command", "dialog_ask"}, {"args", {{"message", "Sure?"}}}}.dump(),
                 [&replies](Result<std::string> outcome) { replies.push_back(std::move(outcome)); });
  // Exactly one reply: none would leave the page waiting, and a second would answer a call already
  // settled.
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].ok() ? "" : replies[0].error().message,
            "the shell could not handle the call: no window to show it over");
}

TEST_F(CommandBridgeTest, TellsHowTheLaunchBackupWent) {
  EXPECT_EQ(ok(command("launch_backup_status")), (json{{"failed", false}, {"error", ""}}));
  bridge.set_launch_backup({.failed = true, .error = "No space left on device"});
  // Asked twice because the outcome must stay available: reading it does not use it up.
  for (int call = 0; call < 2; ++call) {
    EXPECT_EQ(ok(command("launch_backup_status")), (json{{"failed", true}, {"error", "No space left on device"}}));
  }
}

TEST_F(CommandBridgeTest, TellsHowTheLaunchBackupWentOnceItHasEnded) {
  std::promise<LaunchBackupOutcome> running;
  // Hands over a result that is not there yet. The status call below has to wait for the thread to
  // set it, about 20 ms later, instead of answering "not failed" early.
  bridge.set_launch_backup(running.get_future().share());
  std::thread backup([&running] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    running.set_value({.failed = true, .error = "Read-only file system"});
  });
  EXPECT_EQ(ok(command("launch_backup_status")), (json{{"failed", true}, {"error", "Read-only file system"}}));
  // The thread refers to the local promise, so it must end before the function returns. The check
  // above is a non-fatal one, so a failure there still gets to this join.
  backup.join();
}

TEST_F(CommandBridgeTest, NamesAnUnknownCommand) {
  EXPECT_EQ(failure(command("format_disk")), "unknown command: format_disk");
}

TEST_F(CommandBridgeTest, ReadsRequestsAsJsonTextAndAnswersTheResultAsJsonText) {
  std::vector<Result<std::string>> replies;
  auto collect = [&replies](Result<std::string> outcome) { replies.push_back(std::move(outcome)); };
  // The four requests are, in order: a good one, broken JSON, empty text, and arguments given as a
  // list. The replies are checked by the same positions.
  bridge.receive(kPage, R"({"key":")" + kKey + R"(","command":"app_version","args":{}})", collect);
  bridge.receive(kPage, "{not json", collect);
  bridge.receive(kPage, "", collect);
  bridge.receive(kPage, R"({"key":")" + kKey + R"(","command":"app_version","args":[1]})", collect);
  ASSERT_EQ(replies.size(), 4u);
  ASSERT_TRUE(replies[0].ok());
  // The quotes belong to the value: the result is JSON text, so a string arrives quoted.
  EXPECT_EQ(replies[0].value(), R"("1.2.0")");
  EXPECT_TRUE(!replies[1].ok() && replies[1].error().message.starts_with("refused"));
  EXPECT_TRUE(!replies[2].ok() && replies[2].error().message.starts_with("refused"));
  EXPECT_EQ(replies[3].ok() ? "" : replies[3].error().message, "the arguments must be an object");
}

TEST(BridgeKey, IsSixtyFourFreshHexDigitsInjectedWithThePresenceFlag) {
  // Two draws are compared, because a fixed key would pass the length and digit checks.
  const std::string first = random_bridge_key(), second = random_bridge_key();
  EXPECT_EQ(first.size(), 64u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(first, second);

  FakePlatform platform;
  // No data folder is needed, since only the script text is examined.
  SqlBridge sql(std::nullopt, [](std::function<void()> task) { task(); });
  const std::string script = CommandBridge(first, platform, sql).injected_script();
  EXPECT_NE(script.find("'__TALLOWMERE_SHELL__', {value: true}"), std::string::npos);
  EXPECT_NE(script.find("'__TALLOWMERE_KEY__', {value: \"" + first + "\"}"), std::string::npos);
}

}  // namespace
}  // namespace tallowmere
