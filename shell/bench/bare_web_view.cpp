// The floor every start-up figure of the shell is measured against: a GTK window holding a
// WebKitGTK view whose one-line page posts one script message, and nothing else. It writes
// "bare web view: first message" to standard error when the message arrives and then idles until
// it is ended, so its memory can be read at that moment. Built with the shell, never installed.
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
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  // The view takes the content manager's reference it is given; the window takes the view's.
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  g_signal_connect(content, "script-message-received::bare", G_CALLBACK(on_message), nullptr);
  webkit_user_content_manager_register_script_message_handler(content, "bare");
  GtkWidget* view = webkit_web_view_new_with_user_content_manager(content);
  g_object_unref(content);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), kPage, "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
