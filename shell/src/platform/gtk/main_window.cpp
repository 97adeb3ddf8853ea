#include "main_window.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "../../app_origin.h"
#include "../../config.h"
#include "../../startup_trace.h"
#include "../../window_geometry.h"
#include "../../window_icons.h"
#include "downloads.h"
#include "glib_ptr.h"
#include "printing.h"
#include "web_context.h"

namespace tallowmere::gtk {

namespace {

// The page may define this to write out edits still waiting for a timer; it returns a promise.
constexpr const char* kFlushScript =
    "const flush = window.__tallowmereBeforeClose;\n"
    "if (typeof flush === 'function') await flush();\n"
    "return true;";

template <class T, void (*Unref)(T*)>
std::shared_ptr<T> shared_boxed(T* boxed) {
  return std::shared_ptr<T>(boxed, [](T* p) { Unref(p); });
}

}  // namespace

struct MainWindow::Impl {
  Impl(WindowSetup setup, GtkPlatform& platform)
      : setup(std::move(setup)),
        platform(platform),
        web(this->setup.assets, WebContextOptions{this->setup.data_dir, this->setup.automation}) {}

  WindowSetup setup;
  GtkPlatform& platform;
  WebContext web;

  GRef<WebKitUserContentManager> content;
  GtkWidget* window = nullptr;  // owned by GTK: destroyed at close
  WebKitWebView* view = nullptr;
  PrintTarget print_target;

  bool closing = false;
  bool closed = false;
  guint flush_timeout = 0;
  GRef<GCancellable> flush_cancel;
  bool first_call_seen = false;
  int page_restarts = 0;

  void create_view();
  void place_window();
  void remember_place() const;
  void finish_close();
};

namespace {

// Replies from this size on get a script context of their own (see on_bridge_message).
constexpr std::size_t kLargeReplyBytes = 1 << 20;

gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* value,
                           WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<MainWindow::Impl*>(data);
  if (!self->first_call_seen) {
    self->first_call_seen = true;
    trace_startup("first bridge call");
  }
  // The interface sends its request as JSON text: a string crosses from the web process far
  // faster than a structured object (a 1,000-row INSERT's values: ~5 ms against ~50 ms).
  GText text(jsc_value_is_string(value) ? jsc_value_to_string(value) : jsc_value_to_json(value, 0));
  const char* uri = webkit_web_view_get_uri(self->view);

  auto held_reply = shared_boxed<WebKitScriptMessageReply, webkit_script_message_reply_unref>(
      webkit_script_message_reply_ref(reply));
  std::shared_ptr<JSCContext> js(static_cast<JSCContext*>(g_object_ref(jsc_value_get_context(value))),
                                 g_object_unref);
  self->setup.on_message(uri ? uri : "", text ? text.get() : "", [held_reply, js](Result<std::string> outcome) {
    if (!outcome) {
      webkit_script_message_reply_return_error_message(held_reply.get(), outcome.error().message.c_str());
      return;
    }
    // The reply is copied into a script value only to be written out for the web process. A
    // large one is made in a context of its own, dropped once sent: in the shared context the
    // copy of a 10 MB register stayed until WebKit let that context go, about ten seconds on.
    GRef<JSCContext> own;
    if (outcome.value().size() >= kLargeReplyBytes) own.reset(jsc_context_new());
    JSCContext* context = own ? own.get() : js.get();
    GRef<JSCValue> envelope(jsc_value_new_object(context, nullptr, nullptr));
    GRef<JSCValue> answer(jsc_value_new_string(context, outcome.value().c_str()));
    jsc_value_object_set_property(envelope.get(), std::string(kReplyField).c_str(), answer.get());
    webkit_script_message_reply_return_value(held_reply.get(), envelope.get());
  });
  return TRUE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);  // the one window; links go through open_url
    return TRUE;
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  switch (navigation_for(uri ? uri : "")) {
    case Navigation::allow:
      return FALSE;
    case Navigation::download:
      webkit_policy_decision_download(decision);
      return TRUE;
    case Navigation::refuse:
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// The page makes no request off our origin (its content policy), but WebKit acts on some links
// before any policy is asked: <link rel=preconnect> opened a TCP connection to the address it
// named, and dns-prefetch, prefetch and early-hint preconnects are of the same kind. None has a
// use on a page served from memory.
void refuse_speculative_connections(WebKitSettings* settings) {
  std::unique_ptr<WebKitFeatureList, void (*)(WebKitFeatureList*)> features(webkit_settings_get_all_features(),
                                                                             webkit_feature_list_unref);
  for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    if (id == "LinkPreconnect" || id == "LinkDNSPrefetch" || id == "LinkPrefetch" || id == "LinkPreconnectEarlyHints") {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
}

// The page's process ended under it (a crash, or the system reclaiming memory): the window would
// stay blank, the opening screen never answered. The page starts again, and shows its own error
// screen if opening fails once more; a page that keeps dying is given up after a few tries.
constexpr int kMaxPageRestarts = 3;

void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<MainWindow::Impl*>(data);
  const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "was ended";
  if (self->closing || reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  if (++self->page_restarts > kMaxPageRestarts) {
    std::fprintf(stderr, "tallowmere: the page %s again; not restarting it\n", why);
    return;
  }
  std::fprintf(stderr, "tallowmere: the page %s; starting it again\n", why);
  webkit_web_view_load_uri(view, std::string(config::kStartUri).c_str());
}

gboolean on_delete_event(GtkWidget*, GdkEvent*, gpointer data) {
  static_cast<MainWindow*>(data)->request_close();
  return TRUE;  // the window goes once the page has flushed
}

void on_view_close(WebKitWebView*, gpointer data) { static_cast<MainWindow*>(data)->request_close(); }

void on_flushed(GObject* view, GAsyncResult* result, gpointer data) {
  GError* error = nullptr;
  GRef<JSCValue> ignored(
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error));
  bool cancelled = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
  g_clear_error(&error);
  if (!cancelled) static_cast<MainWindow::Impl*>(data)->finish_close();
}

gboolean on_flush_timeout(gpointer data) {
  auto* self = static_cast<MainWindow::Impl*>(data);
  self->flush_timeout = 0;
  self->finish_close();
  return G_SOURCE_REMOVE;
}

}  // namespace

void MainWindow::Impl::create_view() {
  content.reset(webkit_user_content_manager_new());
  std::string pattern = std::string(config::kOrigin) + "/*";
  const gchar* allow[] = {pattern.c_str(), nullptr};
  auto injected = shared_boxed<WebKitUserScript, webkit_user_script_unref>(webkit_user_script_new(
      setup.injected_script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr));
  webkit_user_content_manager_add_script(content.get(), injected.get());
  std::string handler(config::kBridgeHandler);
  g_signal_connect(content.get(), ("script-message-with-reply-received::" + handler).c_str(),
                   G_CALLBACK(on_bridge_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content.get(),
                                                                        handler.c_str(), nullptr);

  GRef<WebKitSettings> settings(webkit_settings_new());
  // Software rendering: correct everywhere (also under Xvfb) and far lighter on memory.
  webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_javascript_can_open_windows_automatically(settings.get(), FALSE);
  refuse_speculative_connections(settings.get());
  if (setup.console_to_stdout) {
    webkit_settings_set_enable_write_console_messages_to_stdout(settings.get(), TRUE);
  }

  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web.get(),
                                      "user-content-manager", content.get(), "settings",
                                      settings.get(), "is-controlled-by-automation",
                                      setup.automation ? TRUE : FALSE, nullptr));
  web.set_automation_view(view);
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
}

namespace {

// The icon the window offers the desktop (title bar, task switcher), from the compiled-in PNGs.
void set_window_icons(GtkWindow* window) {
  GList* icons = nullptr;
  for (const WindowIcon& icon : window_icons()) {
    GRef<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
    if (!loader || !gdk_pixbuf_loader_write(loader.get(), icon.png, icon.bytes, nullptr) ||
        !gdk_pixbuf_loader_close(loader.get(), nullptr)) {
      continue;
    }
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
      icons = g_list_append(icons, g_object_ref(pixbuf));
    }
  }
  gtk_window_set_icon_list(window, icons);
  g_list_free_full(icons, g_object_unref);
}

// The work area of the monitor the window would open on (the primary one).
Rect screen_area(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, config::kWindowWidth, config::kWindowHeight};
  if (monitor) gdk_monitor_get_workarea(monitor, &area);
  return Rect{area.x, area.y, area.width, area.height};
}

}  // namespace

void MainWindow::Impl::place_window() {
  GtkWindow* gtk_window = GTK_WINDOW(window);
  gtk_window_set_default_size(gtk_window, config::kWindowWidth, config::kWindowHeight);
  auto saved = load_window_geometry();
  if (!saved) return;  // the first launch: the system places the window
  Rect fitted = fit_to_screen(*saved, screen_area(gtk_window), config::kWindowMinWidth, config::kWindowMinHeight);
  gtk_window_set_default_size(gtk_window, fitted.width, fitted.height);
  gtk_window_move(gtk_window, fitted.x, fitted.y);
}

void MainWindow::Impl::remember_place() const {
  Rect place;
  gtk_window_get_position(GTK_WINDOW(window), &place.x, &place.y);
  gtk_window_get_size(GTK_WINDOW(window), &place.width, &place.height);
  save_window_geometry(place);
}

void MainWindow::Impl::finish_close() {
  if (closed) return;
  closed = true;
  remember_place();
  if (flush_timeout) g_source_remove(flush_timeout);
  flush_timeout = 0;
  if (flush_cancel) g_cancellable_cancel(flush_cancel.get());
  if (setup.before_close) setup.before_close();
  platform.set_print_target(nullptr);  // the view goes with the window
  gtk_widget_destroy(window);
}

MainWindow::MainWindow(WindowSetup setup, GtkPlatform& platform)
    : impl_(std::make_unique<Impl>(std::move(setup), platform)) {}

MainWindow::~MainWindow() = default;

void MainWindow::open() {
  Impl& self = *impl_;
  self.create_view();

  self.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(self.window);
  gtk_widget_set_name(self.window, "main");
  gtk_window_set_title(window, std::string(config::kProductName).c_str());
  self.place_window();
  set_window_icons(window);
  GdkGeometry limits{};
  limits.min_width = config::kWindowMinWidth;
  limits.min_height = config::kWindowMinHeight;
  gtk_window_set_geometry_hints(window, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(self.view));
  self.platform.set_parent(window);
  self.print_target = PrintTarget{self.view, window, self.setup.print_dir};
  attach_print_handler(self.print_target);
  self.platform.set_print_target(&self.print_target);
  attach_download_policy(self.web.get(), window, self.setup.save_dir);

  g_signal_connect(self.window, "delete-event", G_CALLBACK(on_delete_event), this);
  g_signal_connect(self.view, "close", G_CALLBACK(on_view_close), this);
  g_signal_connect(self.window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  g_signal_connect(self.view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer) {
                     if (event == WEBKIT_LOAD_COMMITTED) trace_startup("page committed");
                     if (event == WEBKIT_LOAD_FINISHED) trace_startup("page loaded");
                   }),
                   nullptr);
  webkit_web_view_load_uri(self.view, std::string(config::kStartUri).c_str());
  gtk_widget_show_all(self.window);
  gtk_widget_grab_focus(GTK_WIDGET(self.view));
}

void MainWindow::present() {
  if (impl_->window && !impl_->closing) gtk_window_present(GTK_WINDOW(impl_->window));
}

void MainWindow::request_close() {
  Impl& self = *impl_;
  if (self.closing) return;
  self.closing = true;
  self.flush_cancel.reset(g_cancellable_new());
  webkit_web_view_call_async_javascript_function(self.view, kFlushScript, -1, nullptr, nullptr,
                                                 nullptr, self.flush_cancel.get(), on_flushed,
                                                 impl_.get());
  self.flush_timeout = g_timeout_add(config::kCloseFlushTimeoutMs, on_flush_timeout, impl_.get());
}

}  // namespace tallowmere::gtk
