#include "gtk_desktop.h"

#include <gio/gio.h>
#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <optional>
#include <string>

#include "../../config.h"
#include "glib_ptr.h"
#include "gtk_platform.h"
#include "main_window.h"

namespace tallowmere::gtk {

namespace {

class GtkDesktop final : public Desktop {
 public:
  Platform& services() override { return platform_; }

  bool claim_instance(const std::string& unique_name) override {
    if (!g_application_id_is_valid(unique_name.c_str())) return true;
    application_.reset(g_application_new(unique_name.c_str(), G_APPLICATION_DEFAULT_FLAGS));
    // A second start asks the first to activate: its window comes to the front.
    g_signal_connect(application_.get(), "activate", G_CALLBACK(+[](GApplication*, gpointer data) {
                       auto* self = static_cast<GtkDesktop*>(data);
                       if (self->window_) self->window_->present();
                     }),
                     this);
    GError* error = nullptr;
    if (!g_application_register(application_.get(), nullptr, &error)) {
      // No session bus: this process carries on, and the data folder's lock decides.
      g_clear_error(&error);
      return true;
    }
    if (!g_application_get_is_remote(application_.get())) return true;
    // Running a remote instance forwards the activation, waits until it is sent, and returns.
    g_application_run(application_.get(), 0, nullptr);
    // This start maps no window, so the launcher's busy cursor is ended by hand.
    gdk_notify_startup_complete();
    return false;
  }

  void tell(const std::string& message) override {
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO, GTK_BUTTONS_OK, "%s",
                                               message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), std::string(config::kProductName).c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  }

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
  GRef<GApplication> application_;
  std::optional<MainWindow> window_;
};

}  // namespace

std::unique_ptr<Desktop> open_desktop(int& argc, char**& argv) {
  // The window's class is the application id, the name the desktop entry's StartupWMClass gives,
  // so the menu's launcher, icon and task switcher entry belong together.
  g_set_prgname(std::string(config::kApplicationId).c_str());
  // The view draws without compositing (hardware acceleration NEVER); said before GTK starts, WebKit
  // also skips setting up its GL compositor and DMA-BUF renderer: 45–67 ms sooner to the first
  // frame and 5.5 MiB less, identical pixels (measured under Xvfb, WebKitGTK 2.50). Not
  // overwritten, so a user's own setting still wins.
  g_setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", FALSE);
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
  if (!gtk_init_check(&argc, &argv)) return nullptr;
  gdk_set_program_class(std::string(config::kProductName).c_str());
  g_set_application_name(std::string(config::kProductName).c_str());
  return std::make_unique<GtkDesktop>();
}

}  // namespace tallowmere::gtk
