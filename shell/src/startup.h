// The shell's start-up, in order, on whichever desktop the platform provides.
#pragma once

#include "platform.h"
#include "shell_options.h"

namespace tallowmere {

/**
 * Runs the application until its window closes: configuration, the services (message dialog
 * and URL opener, then the SQL bridge), the window (which starts loading the page), the launch
 * backup run to its end before the event loop can hand the page's first call to the bridge, the
 * loop, and the clean stop. Returns the exit status; throws only when start-up cannot go on.
 */
int run_shell(Desktop& desktop, const ShellOptions& options);

}  // namespace tallowmere
