// The yes/no message box: which buttons it shows and which label closing it answers.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "result.h"

namespace tallowmere {

/** A question for the native message box. */
struct DialogRequest {
  std::string message;
  std::string title;
  std::string kind;                 // "info", "warning" or "error": the icon
  std::vector<std::string> labels;  // in display order, the affirmative one last
  std::string cancel_label;         // answered when the box is closed without a choice
  std::size_t default_index = 0;    // the label Enter answers: the affirmative one unless asked otherwise
};

/**
 * Reads the dialog_ask arguments. `buttons` is absent or "YesNo" (Yes/No), {ok, cancel},
 * {yes, no, cancel} or {ok}. `default` is absent or "yes" (Enter answers the affirmative label)
 * or "no" (Enter answers No, or the cancel label where there is no No: for destructive questions).
 */
Result<DialogRequest> parse_dialog_request(const nlohmann::json& args);

}  // namespace tallowmere
