// Start-up milestones on standard error when TALLOWMERE_STARTUP_TRACE is set (measurements).
#pragma once

namespace tallowmere {

/** Prints "startup: <milestone> +<ms since the first call> ms" when tracing is on. */
void trace_startup(const char* milestone);

}  // namespace tallowmere
