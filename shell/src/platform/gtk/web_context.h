// The web view's context: its storage in our data folder, the private scheme the interface is
// served from, and the automation a WebDriver session may take.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "../../asset_table.h"

typedef struct _WebKitWebContext WebKitWebContext;
typedef struct _WebKitWebView WebKitWebView;

namespace tallowmere::gtk {

struct WebContextOptions {
  std::optional<std::filesystem::path> data_dir;  // where local storage and caches live
  bool automation = false;                         // let WebKitWebDriver drive the window
};

/** One web context for the one window. `assets` outlives it. */
class WebContext {
 public:
  WebContext(const AssetTable& assets, WebContextOptions options);
  ~WebContext();
  WebContext(const WebContext&) = delete;
  WebContext& operator=(const WebContext&) = delete;

  WebKitWebContext* get() const;

  /** The view an automation session drives: the main window's, never a new one. */
  void set_automation_view(WebKitWebView* view);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tallowmere::gtk
