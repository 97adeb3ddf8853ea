// The paper a printout is laid out on. The page chooses it (it knows the household's currency
// and locale) and names it; the shell sets it in the print setup, since WebKit sizes a printed
// page from GTK's page setup and never from the page's own @page rule.
#pragma once

#include <string_view>

#include "result.h"

namespace tallowmere {

enum class Paper { letter, a4 };

/** What a printout keeps clear on every side: within what every office printer reaches. */
inline constexpr double kPrintMarginMm = 12.0;

/** The paper the page named: "letter" or "a4"; any other text is refused. */
Result<Paper> paper_named(std::string_view name);

}  // namespace tallowmere
