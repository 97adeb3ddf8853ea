// The yes/no message box: which buttons it shows and which label closing it answers.
#pragma once

#include <nlohmann/json.hpp>

#include "dialog_request.h"
#include "result.h"

namespace tallowmere {

/**
 * Reads the dialog_ask arguments. `buttons` is absent or "YesNo" (Yes/No), {ok, cancel},
 * {yes, no, cancel} or {ok}. `default` is absent or "yes" (Enter answers the affirmative label)
 * or "no" (Enter answers No, or the cancel label where there is no No: for destructive questions).
 */
Result<DialogRequest> parse_dialog_request(const nlohmann::json& args);

}  // namespace tallowmere
