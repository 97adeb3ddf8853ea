#include "gtk_platform.h"

#include <gtk/gtk.h>

#include "glib_ptr.h"
#include "printing.h"

namespace tallowmere::gtk {

namespace {

struct PendingAnswer {
  std::vector<std::string> labels;
  std::string cancel_label;
  std::function<void(std::string)> answer;
};

GtkMessageType message_type(const std::string& kind) {
  if (kind == "warning") return GTK_MESSAGE_WARNING;
  if (kind == "error") return GTK_MESSAGE_ERROR;
  return GTK_MESSAGE_INFO;
}

void on_dialog_response(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<PendingAnswer*>(data);
  // Closing the box (Escape, the window's close button) answers the cancelling label.
  bool chosen = response >= 0 && static_cast<std::size_t>(response) < pending->labels.size();
  std::string label = chosen ? pending->labels[response] : pending->cancel_label;
  auto answer = std::move(pending->answer);
  gtk_widget_destroy(GTK_WIDGET(dialog));  // frees `pending` through the handler's destroy notify
  if (answer) answer(std::move(label));
}

}  // namespace

void GtkPlatform::post_to_main(std::function<void()> task) {
  auto* held = new std::function<void()>(std::move(task));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      held, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void GtkPlatform::ask(const DialogRequest& request, std::function<void(std::string)> answer) {
  GtkWidget* dialog = gtk_message_dialog_new(parent_, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             message_type(request.kind), GTK_BUTTONS_NONE, "%s",
                                             request.message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
  for (std::size_t i = 0; i < request.labels.size(); ++i) {
    gtk_dialog_add_button(GTK_DIALOG(dialog), request.labels[i].c_str(), static_cast<gint>(i));
  }
  // Enter answers the default button; it also takes the focus, which Enter would otherwise follow.
  const auto default_response = static_cast<gint>(request.default_index);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), default_response);
  if (GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), default_response)) {
    gtk_widget_grab_focus(button);
  }
  // The handler owns the pending answer; GLib frees it when the dialog goes.
  auto* pending = new PendingAnswer{request.labels, request.cancel_label, std::move(answer)};
  g_signal_connect_data(dialog, "response", G_CALLBACK(on_dialog_response), pending,
                        [](gpointer data, GClosure*) { delete static_cast<PendingAnswer*>(data); },
                        GConnectFlags(0));
  gtk_widget_show_all(dialog);
}

Result<Done> GtkPlatform::open_uri(const std::string& uri) {
  GError* raw = nullptr;
  // Unlike gtk_show_uri_on_window, this reports a missing handler instead of swallowing it.
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw)) {
    Error error{raw ? raw->message : "no application can open " + uri};
    g_clear_error(&raw);
    return error;
  }
  return Done{};
}

// WebKit draws a drop-down's list as a GTK menu, in the GTK theme; without this a dark page
// opens white lists. The setting is per process and changes the theme's variant, not the theme.
void GtkPlatform::prefer_dark_theme(bool dark) {
  if (GtkSettings* settings = gtk_settings_get_default()) {
    // Set only when it changes: set even to the value it has, it took 20 ms of the main thread at
    // the page's first call, and the requests for the page's database code waited behind it.
    gboolean current = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &current, nullptr);
    if ((current != FALSE) == dark) return;
    g_object_set(settings, "gtk-application-prefer-dark-theme", dark ? TRUE : FALSE, nullptr);
  }
}

void GtkPlatform::print(Paper paper) {
  if (print_target_) print_on_paper(*print_target_, paper);
}

}  // namespace tallowmere::gtk
