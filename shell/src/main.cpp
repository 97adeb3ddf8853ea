// tallowmere: the desktop shell. Options are few; everything else happens in the window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

#include "app_paths.h"
#include "audit_log.h"
#include "config.h"
#include "platform/gtk/gtk_desktop.h"
#include "shell_options.h"
#include "startup.h"
#include "startup_trace.h"

namespace {

void print_help() {
  std::cout << tallowmere::config::kProductName << " " << tallowmere::config::kVersion
            << " — household finance kept on your own computer.\n\n"
               "Usage: tallowmere [--help] [--version] [--verify-log]\n\n"
               "  --help       show this text and exit\n"
               "  --version    print the version and exit\n"
               "  --verify-log check the import audit log's hash chain and exit\n"
               "               (0 verified, 1 broken, 2 the data cannot be read)\n"
               "  --automation allow WebKitWebDriver to drive the window (tests)\n\n"
               "Data lives in $XDG_DATA_HOME/" << tallowmere::config::kApplicationId
            << " (default ~/.local/share/" << tallowmere::config::kApplicationId << ").\n";
}

}  // namespace

int main(int argc, char** argv) {
  tallowmere::ShellOptions options = tallowmere::with_environment({}, [](const char* name) { return std::getenv(name); });
  if (options.startup_trace) tallowmere::enable_startup_trace();
  tallowmere::trace_startup("main");
  // Line-buffered even when a driver or a test reads the output through a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      print_help();
      return 0;
    }
    if (arg == "--version") {
      std::cout << tallowmere::config::kVersion << "\n";
      return 0;
    }
    // Reads the data read-only and needs no display, so it also runs beside an open window.
    if (arg == "--verify-log") return tallowmere::verify_log_command(tallowmere::data_directory(), std::cout, std::cerr);
    if (arg == "--automation") options.automation = true;
    // Other arguments (GTK's own, or a driver's) are left for GTK to read or ignore.
  }
  auto desktop = tallowmere::gtk::open_desktop(argc, argv);
  if (!desktop) {
    std::cerr << "tallowmere: cannot open a display. Tallowmere is a desktop application and "
                 "needs a graphical session (DISPLAY or WAYLAND_DISPLAY).\n";
    return 1;
  }
  tallowmere::trace_startup("display open");
  try {
    return tallowmere::run_shell(*desktop, options);
  } catch (const std::exception& error) {
    std::cerr << "tallowmere: " << error.what() << "\n";
    return 1;
  }
}
