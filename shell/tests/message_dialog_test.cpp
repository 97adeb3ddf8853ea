/*
 * Feeds tables of arguments to parse_dialog_request and checks the question it builds: button
 * labels in display order, the label that counts as cancel, and the index of the button Enter
 * answers. Malformed arguments must give an error instead of a question.
 */
#include "message_dialog.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

using nlohmann::json;

TEST(MessageDialog, OffersTheButtonSetsAndTheirCancelLabel) {
  struct Case {
    json buttons;
    std::vector<std::string> labels;  // display order, affirmative last
    // Where no separate cancel button is given, No takes the part, or the only button there is.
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
    // A null in the table means the key is left out entirely, not sent as null.
    if (!buttons.is_null()) args["buttons"] = buttons;
    auto request = parse_dialog_request(args);
    ASSERT_TRUE(request.ok()) << buttons.dump();
    EXPECT_EQ(request.value().labels, labels) << buttons.dump();
    EXPECT_EQ(request.value().cancel_label, cancel) << buttons.dump();
    EXPECT_EQ(request.value().title, "Tallowmere");
  }
}

TEST(MessageDialog, EnterAnswersTheAffirmativeLabelUnlessTheQuestionDefaultsToNo) {
  struct Case {
    json buttons;
    json choice;  // the "default" argument; null leaves it out
    // The label expected at default_index. A default of "no" picks No, or the cancel button where
    // the set has no No; a lone button is picked either way.
    std::string enter_answers;
  };
  for (const auto& [buttons, choice, enter_answers] : std::vector<Case>{
           {json(), json(), "Yes"},
           {json(), json("yes"), "Yes"},
           {json(), json("no"), "No"},
           {json("YesNo"), json("no"), "No"},
           {json{{"ok", "Erase"}, {"cancel", "Keep"}}, json(), "Erase"},
           {json{{"ok", "Erase"}, {"cancel", "Keep"}}, json("no"), "Keep"},
           {json{{"yes", "Save"}, {"no", "Discard"}, {"cancel", "Back"}}, json("no"), "Discard"},
           {json{{"yes", "Same"}, {"no", "Same"}, {"cancel", "Back"}}, json("no"), "Same"},
           {json{{"ok", "Understood"}}, json("no"), "Understood"},
       }) {
    json args = {{"message", "Erase all Tallowmere data on this device?"}};
    if (!buttons.is_null()) args["buttons"] = buttons;
    if (!choice.is_null()) args["default"] = choice;
    auto request = parse_dialog_request(args);
    ASSERT_TRUE(request.ok()) << args.dump();
    // Stops the test before an index out of range is used on the labels below.
    ASSERT_LT(request.value().default_index, request.value().labels.size()) << args.dump();
    EXPECT_EQ(request.value().labels[request.value().default_index], enter_answers) << args.dump();
  }
  // The triple whose yes and no read alike still defaults to the No button, not the last one.
  auto alike = parse_dialog_request(
      {{"message", "x"}, {"buttons", {{"yes", "Same"}, {"no", "Same"}, {"cancel", "Back"}}}, {"default", "no"}});
  ASSERT_TRUE(alike.ok());
  // The labels are Back, Same, Same: index 1 is No and 2 is Yes. Comparing labels, as the table
  // does, could not tell them apart.
  EXPECT_EQ(alike.value().default_index, 1u);
}

TEST(MessageDialog, RefusesMalformedQuestions) {
  // Refused are a missing or non-text message, an empty label, yes and no without a cancel,
  // buttons that are a number, and a default other than the words yes or no.
  for (const json& args : {json::object(), json{{"message", 3}},
                           json{{"message", "x"}, {"buttons", json{{"ok", ""}}}},
                           json{{"message", "x"}, {"buttons", json{{"yes", "A"}, {"no", "B"}}}},
                           json{{"message", "x"}, {"buttons", 5}},
                           json{{"message", "x"}, {"default", "maybe"}},
                           json{{"message", "x"}, {"default", true}}}) {
    EXPECT_FALSE(parse_dialog_request(args).ok()) << args.dump();
  }
}

}  // namespace
}  // namespace tallowmere
