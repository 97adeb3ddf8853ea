// Runs the shell on GTK: start-up in order, the event loop, and the clean stop.
#pragma once

namespace tallowmere::gtk {

struct ShellOptions {
  bool automation = false;
};

/** Initialises GTK; false (with nothing shown) when no display can be opened. */
bool open_display(int& argc, char**& argv);

/** Runs the application until its window closes; returns the exit status. */
int run_shell(const ShellOptions& options);

}  // namespace tallowmere::gtk
