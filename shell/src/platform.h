// The seam between the portable shell and one operating system's window system: everything
// the command bridge needs that only the platform can do.
#pragma once

#include <functional>
#include <string>

#include "message_dialog.h"
#include "result.h"

namespace tallowmere {

/** Native services the command bridge calls; implemented once per platform. */
class Platform {
 public:
  virtual ~Platform() = default;
  /** Runs `task` on the main thread, from any thread. */
  virtual void post_to_main(std::function<void()> task) = 0;
  /** Shows a modal message box over the main window; `answer` receives the chosen label. */
  virtual void ask(const DialogRequest& request, std::function<void(std::string)> answer) = 0;
  /** Hands an address (already checked) to the system's default handler. */
  virtual Result<Done> open_uri(const std::string& uri) = 0;
};

}  // namespace tallowmere
