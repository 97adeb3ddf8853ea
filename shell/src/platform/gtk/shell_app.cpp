#include "shell_app.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>
#include <iostream>
#include <string>

#include "../../app_paths.h"
#include "../../asset_table.h"
#include "../../command_bridge.h"
#include "../../config.h"
#include "../../launch_backup.h"
#include "../../sql_bridge.h"
#include "../../startup_trace.h"
#include "gtk_platform.h"
#include "main_window.h"

namespace tallowmere::gtk {

bool open_display(int& argc, char**& argv) { return gtk_init_check(&argc, &argv); }

int run_shell(const ShellOptions& options) {
  g_set_prgname("tallowmere");
  g_set_application_name(std::string(config::kProductName).c_str());

  // 1. Configuration.
  const auto data_dir = data_directory();
  if (data_dir) {
    // WebKit's own storage lives inside it, so it must exist (privately) before the view does.
    if (auto made = ensure_private_directory(*data_dir); !made)
      std::cerr << "tallowmere: cannot create " << data_dir->string() << ": "
                << made.error().message << std::endl;
  }

  // 2. Services, in order: message dialog and URL opener (the platform), then the SQL bridge.
  GtkPlatform platform;
  SqlBridge sql(data_dir, [&platform](std::function<void()> task) {
    platform.post_to_main(std::move(task));
  });
  CommandBridge bridge(random_bridge_key(), platform, sql);
  AssetTable assets(embedded_assets());

  // 3. The window, which starts loading the page; 4. the launch backup, run to its end before
  // the event loop can hand the page's first call to the bridge.
  MainWindow window(bridge, sql, assets, platform, WindowOptions{data_dir, options.automation});
  window.open();
  trace_startup("window created");
  run_launch_backup(data_dir, unix_seconds_now(), std::cerr);
  trace_startup("launch backup done");

  // A polite kill closes like the window's close button: flush, checkpoint, quit.
  auto on_signal = [](gpointer data) -> gboolean {
    static_cast<MainWindow*>(data)->request_close();
    return G_SOURCE_CONTINUE;
  };
  guint term = g_unix_signal_add(SIGTERM, on_signal, &window);
  guint interrupt = g_unix_signal_add(SIGINT, on_signal, &window);

  gtk_main();

  g_source_remove(term);
  g_source_remove(interrupt);
  sql.close_all();
  return 0;
}

}  // namespace tallowmere::gtk
