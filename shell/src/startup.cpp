#include "startup.h"

#include <future>
#include <iostream>

#include "app_paths.h"
#include "asset_table.h"
#include "command_bridge.h"
#include "launch_backup.h"
#include "single_instance.h"
#include "sql_bridge.h"
#include "startup_trace.h"

namespace tallowmere {

int run_shell(Desktop& desktop, const ShellOptions& options) {
  // 1. Configuration.
  const auto data_dir = data_directory();
  if (data_dir) {
    // The web view's own storage lives inside it, so it must exist (privately) before the view does.
    if (auto made = ensure_private_directory(*data_dir); !made) {
      std::cerr << "tallowmere: cannot create " << data_dir->string() << ": " << made.error().message
                << std::endl;
    }
  }

  // One window per data folder: a running instance on the session bus is brought forward; without
  // a bus, the folder's lock tells. Either way this process leaves before touching the database.
  if (!desktop.claim_instance(instance_name(data_dir))) return 0;
  std::unique_ptr<FileLock> instance_lock;
  if (data_dir) {
    auto locked = try_lock_file(*data_dir / kInstanceLockFile);
    if (!locked) {
      std::cerr << "tallowmere: cannot lock " << data_dir->string() << ": " << locked.error().message << std::endl;
    } else if (!locked.value()) {
      std::cerr << kAlreadyOpen << std::endl;
      desktop.tell(std::string(kAlreadyOpen));
      return 0;
    } else {
      instance_lock = std::move(locked.value());
    }
  }

  // The launch backup copies the database on a thread of its own while the window is made and
  // the web process starts (100,000 entries: 130 ms the main thread spent copying); the SQL
  // bridge opens no database before the copy is done, so it is always of the file as the last
  // launch left it.
  std::shared_future<LaunchBackupOutcome> backup =
      std::async(std::launch::async, [data_dir] {
        LaunchBackupOutcome outcome = run_launch_backup(data_dir, unix_seconds_now(), std::cerr);
        trace_startup("launch backup done");
        return outcome;
      }).share();

  // 2. Services, in order: message dialog and URL opener (the platform's), then the SQL bridge.
  Platform& services = desktop.services();
  SqlBridge sql(data_dir, [&services](std::function<void()> task) { services.post_to_main(std::move(task)); });
  sql.open_after([backup] { backup.wait(); });
  CommandBridge bridge(random_bridge_key(), services, sql, data_dir);
  bridge.set_launch_backup(backup);
  AssetTable assets(embedded_assets());

  // 3. The window, which starts loading the page.
  desktop.open_window(WindowSetup{
      .on_message = [&bridge](std::string_view page_uri, std::string_view text, PageReply reply) {
        bridge.receive(page_uri, text, std::move(reply));
      },
      .injected_script = bridge.injected_script(),
      .assets = assets,
      .data_dir = data_dir,
      .automation = options.automation,
      .console_to_stdout = options.console_to_stdout,
      .save_dir = options.test_save_dir,
      .print_dir = options.test_print_dir,
      // Closing checkpoints each write-ahead log into its database file.
      .before_close = [&sql] { sql.close_all(); },
  });
  trace_startup("window created");

  desktop.run();
  sql.close_all();
  return 0;
}

}  // namespace tallowmere
