/*
 * Overwrites four fields of the given options from the caller's lookup, whatever they held before,
 * and passes `automation` through untouched.
 */
#include "shell_options.h"

namespace tallowmere {

ShellOptions with_environment(ShellOptions options, const EnvironmentLookup& lookup) {
  auto folder = [&](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = lookup(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
  };
  // Presence alone turns these two switches on: a variable set to "0" or to nothing still gives
  // true.
  options.startup_trace = lookup("TALLOWMERE_STARTUP_TRACE") != nullptr;
  options.console_to_stdout = lookup("TALLOWMERE_CONSOLE_TO_STDOUT") != nullptr;
  options.test_save_dir = folder("TALLOWMERE_TEST_SAVE_DIR");
  options.test_print_dir = folder("TALLOWMERE_TEST_PRINT_DIR");
  return options;
}

}  // namespace tallowmere
