/*
 * Turns a request's JSON into a DialogRequest, or into an Error that names the unusable part. The
 * text fields are read first, then the shape of the buttons fixes the labels, and last the default
 * is resolved to an index into those labels. The request is moved from one step to the next, so no
 * state outlives a call.
 */
#include "message_dialog.h"

namespace tallowmere {

using nlohmann::json;

namespace {

Result<std::string> label(const json& buttons, const char* name) {
  auto found = buttons.find(name);
  if (found == buttons.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
    return Error{std::string("dialog button '") + name + "' needs a label"};
  }
  return found->get<std::string>();
}

// `negative` indexes the label a cautious Enter answers; the affirmative one is always the last.
Result<DialogRequest> with_default(DialogRequest request, std::size_t negative, const json& choice) {
  // Needs the labels filled in already, since the index counts back from their end: Cancel, No,
  // Yes gives 3 - 1 = 2, which is Yes.
  if (choice.is_null() || choice == "yes") {
    request.default_index = request.labels.size() - 1;
  } else if (choice == "no") {
    request.default_index = negative;
  } else {
    return Error{"unsupported dialog default: " + choice.dump()};
  }
  return request;
}

Result<DialogRequest> with_buttons(DialogRequest request, const json& buttons, const json& choice) {
  if (buttons.is_null() || buttons == "YesNo") {
    request.labels = {"No", "Yes"};
    request.cancel_label = "No";
    return with_default(std::move(request), 0, choice);
  }
  if (!buttons.is_object()) return Error{"unsupported dialog buttons: " + buttons.dump()};
  // Tested before ok, so an object holding both is read as the three-button form and its ok is
  // ignored.
  if (buttons.contains("yes")) {
    auto yes = label(buttons, "yes"), no = label(buttons, "no"), cancel = label(buttons, "cancel");
    for (auto* part : {&yes, &no, &cancel}) {
      if (!*part) return part->error();
    }
    request.labels = {cancel.value(), no.value(), yes.value()};
    request.cancel_label = cancel.value();
    return with_default(std::move(request), 1, choice);
  }
  auto ok = label(buttons, "ok");
  if (!ok) return ok.error();
  if (!buttons.contains("cancel")) {
    request.labels = {ok.value()};
    request.cancel_label = ok.value();
    // With a single label, yes gives 1 - 1 = 0 and no gives 0, so both land on it.
    return with_default(std::move(request), 0, choice);
  }
  auto cancel = label(buttons, "cancel");
  if (!cancel) return cancel.error();
  request.labels = {cancel.value(), ok.value()};
  request.cancel_label = cancel.value();
  return with_default(std::move(request), 0, choice);
}

std::string text_or(const json& args, const char* name, std::string fallback) {
  auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : fallback;
}

}  // namespace

Result<DialogRequest> parse_dialog_request(const json& args) {
  if (!args.is_object() || !args.contains("message") || !args["message"].is_string()) {
    return Error{"dialog_ask needs a message"};
  }
  DialogRequest request;
  request.message = args["message"].get<std::string>();
  request.title = text_or(args, "title", "");
  request.kind = text_or(args, "kind", "info");
  // An absent member becomes null here, so it takes the same branch as an explicit null.
  return with_buttons(std::move(request), args.value("buttons", json()), args.value("default", json()));
}

}  // namespace tallowmere
