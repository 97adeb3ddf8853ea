// What a start of the program asks for: its command-line switches and the TALLOWMERE_*
// environment variables, read once in main and handed down; nothing below reads the environment.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace tallowmere {

struct ShellOptions {
  bool automation = false;                              // --automation: let WebKitWebDriver drive the window
  bool startup_trace = false;                           // TALLOWMERE_STARTUP_TRACE: milestones on standard error
  bool console_to_stdout = false;                       // TALLOWMERE_CONSOLE_TO_STDOUT: the page's console
  std::optional<std::filesystem::path> test_save_dir;   // TALLOWMERE_TEST_SAVE_DIR: downloads without a dialog
  std::optional<std::filesystem::path> test_print_dir;  // TALLOWMERE_TEST_PRINT_DIR: prints as PDFs
};

/** Looks a variable up by name; null when unset (std::getenv in the program). */
using EnvironmentLookup = std::function<const char*(const char* name)>;

/** `options` with the TALLOWMERE_* variables read in; a set but empty folder variable counts as unset. */
ShellOptions with_environment(ShellOptions options, const EnvironmentLookup& lookup);

}  // namespace tallowmere
