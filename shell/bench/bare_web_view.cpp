// The floors every start-up figure of the shell is measured against: a GTK window holding a
// WebKitGTK view and nothing else. It writes "bare web view: first message" to standard error
// when its page posts a script message and then idles until it is ended, so its memory can be
// read at that moment. Built with the shell, never installed.
//   bare_web_view          a one-line page that posts at once: the web view's own start.
//   bare_web_view FILE     a saved page (the Overview's markup and styles, say) that posts after
//                          its first paint: the start plus the cost of drawing those pixels,
//                          in a window of the app's size rendered as the app renders.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>

namespace {

constexpr const char* kPage =
    "<!doctype html><title>bare</title><script>webkit.messageHandlers.bare.postMessage('ready')</script>";

void on_message(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  std::fputs("bare web view: first message\n", stderr);
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  const char* saved_page = argc > 1 ? argv[1] : nullptr;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // The app's window size for a saved page; the one-line page keeps the size it was first measured at.
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, saved_page ? 760 : 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  // The view takes the content manager's reference it is given; the window takes the view's.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::bare", G_CALLBACK(on_message), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "bare");
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  g_object_unref(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  if (saved_page) {
    // Drawn in software, as the app's view is.
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    gchar* uri = g_filename_to_uri(saved_page, nullptr, nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
    g_free(uri);
  } else {
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
  }
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
