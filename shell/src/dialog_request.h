// A question for the native message box, as the platform shows it: plain values, free of the
// bridge's JSON, so the platform seam needs nothing from the command side.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

}  // namespace tallowmere
