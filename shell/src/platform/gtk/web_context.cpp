/*
 * Serves the interface to WebKit and sets up the context the view runs in. The constructor works
 * in order: storage manager, context built on it, scheme handler with its security flags,
 * automation hook. After that control arrives through callbacks: a page request goes to
 * on_scheme_request, which answers from the asset table, and an automation session passes through
 * on_automation_started to on_automation_view. The callbacks share one Impl by raw pointer, so it
 * must stay alive while they can still fire.
 */
#include "web_context.h"

#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>

#include "../../app_origin.h"
#include "../../config.h"
#include "glib_ptr.h"

namespace tallowmere::gtk {

struct WebContext::Impl {
  explicit Impl(const AssetTable& assets) : assets(assets) {}
  const AssetTable& assets;
  GRef<WebKitWebContext> context;
  // Not owned; null until set_automation_view is called, which must happen before a session asks
  // for its view.
  WebKitWebView* automation_view = nullptr;
};

namespace {

void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<WebContext::Impl*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  // On the heap because WebKit may read the body after this function returns; a request without a
  // path gets "/".
  auto* answer = new AssetResponse(self->assets.serve(path ? path : "/"));
  // The bytes own the decompressed answer, so the body is handed over without a copy.
  GBytesRef bytes(g_bytes_new_with_free_func(answer->body.data(), answer->body.size(),
                                             [](gpointer p) { delete static_cast<AssetResponse*>(p); },
                                             answer));
  GRef<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
  GRef<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes.get()))));
  // `answer` now belongs to `bytes`, whose reference lasts to the end of this function, so its
  // fields can still be read here.
  webkit_uri_scheme_response_set_status(response.get(), answer->status,
                                        answer->status == 200 ? "OK" : "Internal Server Error");
  webkit_uri_scheme_response_set_content_type(response.get(), answer->content_type.c_str());
  // The content type alone is not exposed to fetch(); the headers make it visible to the page.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", answer->content_type.c_str());
  soup_message_headers_append(headers, "Cache-Control", "no-cache");
  soup_message_headers_append(headers, "Content-Security-Policy", std::string(kContentSecurityPolicy).c_str());
  // The response takes ownership of `headers`, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<WebContext::Impl*>(data)->automation_view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  unsigned major = 0, minor = 0, micro = 0;
  // "2.5.1" gives 2, 5 and 1; a part that does not parse keeps its 0, so "2.5" gives 2, 5, 0.
  std::sscanf(std::string(config::kVersion).c_str(), "%u.%u.%u", &major, &minor, &micro);
  std::unique_ptr<WebKitApplicationInfo, void (*)(WebKitApplicationInfo*)> info(
      webkit_application_info_new(), webkit_application_info_unref);
  webkit_application_info_set_name(info.get(), std::string(config::kProductName).c_str());
  webkit_application_info_set_version(info.get(), major, minor, micro);
  webkit_automation_session_set_application_info(session, info.get());
  // The session asks for its view through this signal; `data` is still the Impl, passed on
  // unchanged.
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), data);
}

}  // namespace

WebContext::WebContext(const AssetTable& assets, WebContextOptions options)
    : impl_(std::make_unique<Impl>(assets)) {
  GRef<WebKitWebsiteDataManager> data;
  if (options.data_dir) {
    // Local storage (the theme) and caches stay in our folder, not WebKit's per-program ones.
    std::string base = (*options.data_dir / "webview").string();
    std::string cache = (*options.data_dir / "webview-cache").string();
    data.reset(webkit_website_data_manager_new("base-data-directory", base.c_str(),
                                               "base-cache-directory", cache.c_str(), nullptr));
  } else {
    // Without a data folder storage is kept in memory only and ends with the context.
    data.reset(webkit_website_data_manager_new_ephemeral());
  }
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data.get());
  impl_->context.reset(context);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  std::string scheme(config::kScheme);
  // No destroy callback is given, since impl_ owns the Impl and WebKit must not free it.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_scheme_request, impl_.get(), nullptr);
  // Secure makes it a secure context (crypto.subtle, randomUUID); CORS-enabled lets the module
  // loader fetch crossorigin scripts. Registering it as local would break those loads.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  // Unless automation is allowed here, "automation-started" is not emitted and the handler
  // connected below stays idle.
  if (options.automation) webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), impl_.get());
}

// Defined here, where Impl is complete, because unique_ptr cannot delete the type the header only
// declares.
WebContext::~WebContext() = default;

WebKitWebContext* WebContext::get() const { return impl_->context.get(); }

void WebContext::set_automation_view(WebKitWebView* view) { impl_->automation_view = view; }

}  // namespace tallowmere::gtk
