// The one window: the web view on our private scheme, the bridge's message handler, the
// navigation rule, closing with a flush, printing and automation.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "../../asset_table.h"
#include "../../command_bridge.h"
#include "../../sql_bridge.h"
#include "gtk_platform.h"

namespace tallowmere::gtk {

struct WindowOptions {
  std::optional<std::filesystem::path> data_dir;  // where WebKit keeps local storage and caches
  bool automation = false;                         // let WebKitWebDriver drive the window
};

/** The main window "main"; destroying it (after the close flush) ends the event loop. */
class MainWindow {
 public:
  MainWindow(CommandBridge& bridge, SqlBridge& sql, const AssetTable& assets,
             GtkPlatform& platform, WindowOptions options);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  /** Creates and shows the window and starts loading the page. */
  void open();

  /** Asks the page to flush its pending writes (bounded wait), then closes. */
  void request_close();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace tallowmere::gtk
