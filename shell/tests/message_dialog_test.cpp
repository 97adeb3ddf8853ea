#include "message_dialog.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using nlohmann::json;

TEST(MessageDialog, OffersTheButtonSetsAndTheirCancelLabel) {
  struct Case {
    json buttons;
    std::vector<std::string> labels;  // display order, affirmative last
    std::string cancel;
  };
  for (const auto& [buttons, labels, cancel] : std::vector<Case>{
           {json(), {"No", "Yes"}, "No"},
           {json("YesNo"), {"No", "Yes"}, "No"},
           {json{{"ok", "Delete"}, {"cancel", "Keep"}}, {"Keep", "Delete"}, "Keep"},
           {json{{"yes", "Save"}, {"no", "Discard"}, {"cancel", "Back"}}, {"Back", "Discard", "Save"}, "Back"},
           {json{{"ok", "Understood"}}, {"Understood"}, "Understood"},
       }) {
    json args = {{"message", "Sure?"}, {"title", "Tallowmere"}, {"kind", "info"}};
    if (!buttons.is_null()) args["buttons"] = buttons;
    auto request = parse_dialog_request(args);
    ASSERT_TRUE(request.ok()) << buttons.dump();
    EXPECT_EQ(request.value().labels, labels) << buttons.dump();
    EXPECT_EQ(request.value().cancel_label, cancel) << buttons.dump();
    EXPECT_EQ(request.value().title, "Tallowmere");
  }
}

TEST(MessageDialog, RefusesMalformedQuestions) {
  for (const json& args : {json::object(), json{{"message", 3}},
                           json{{"message", "x"}, {"buttons", json{{"ok", ""}}}},
                           json{{"message", "x"}, {"buttons", json{{"yes", "A"}, {"no", "B"}}}},
                           json{{"message", "x"}, {"buttons", 5}}}) {
    EXPECT_FALSE(parse_dialog_request(args).ok()) << args.dump();
  }
}

}  // namespace
}  // namespace tallowmere
