// Start-up milestones on standard error, when the start asked for them (measurements).
#pragma once

namespace tallowmere {

/** Turns the milestones on; called once, at the start of main. */
void enable_startup_trace();

/** Prints "startup: <milestone> +<ms since the first call> ms" when tracing is on. */
void trace_startup(const char* milestone);

}  // namespace tallowmere
