#include "gtk_desktop.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <optional>
#include <string>

#include "../../config.h"
#include "gtk_platform.h"
#include "main_window.h"

namespace tallowmere::gtk {

namespace {

class GtkDesktop final : public Desktop {
 public:
  Platform& services() override { return platform_; }

  void open_window(WindowSetup setup) override {
    window_.emplace(std::move(setup), platform_);
    window_->open();
  }

  void run() override {
    // A polite kill closes like the window's close button: flush, checkpoint, quit.
    auto on_signal = [](gpointer data) -> gboolean {
      static_cast<MainWindow*>(data)->request_close();
      return G_SOURCE_CONTINUE;
    };
    MainWindow* window = window_ ? &*window_ : nullptr;
    guint term = window ? g_unix_signal_add(SIGTERM, on_signal, window) : 0;
    guint interrupt = window ? g_unix_signal_add(SIGINT, on_signal, window) : 0;
    if (window) gtk_main();
    if (term) g_source_remove(term);
    if (interrupt) g_source_remove(interrupt);
    // The window's web context serves from the start-up's assets: it goes while they still exist.
    window_.reset();
  }

 private:
  GtkPlatform platform_;
  std::optional<MainWindow> window_;
};

}  // namespace

std::unique_ptr<Desktop> open_desktop(int& argc, char**& argv) {
  if (!gtk_init_check(&argc, &argv)) return nullptr;
  g_set_prgname("tallowmere");
  g_set_application_name(std::string(config::kProductName).c_str());
  return std::make_unique<GtkDesktop>();
}

}  // namespace tallowmere::gtk
