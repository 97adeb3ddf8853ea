#include "launch_backup.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include "config.h"
#include "launch_copies.h"
#include "replace_file.h"
#include "result.h"
#include "sqlite_file.h"

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

// A plain copy of the main file would miss whatever a crashed run left in the write-ahead
// log; SQLite's online backup reads through the log, so the copy is always complete.
Result<Done> copy_database_file(const fs::path& source, const fs::path& target) {
  auto from = open_sqlite(source, SqliteOpen::Existing);
  if (!from) return from.error();
  sqlite3_busy_timeout(from.value().get(), 5000);
  auto to = open_sqlite(target, SqliteOpen::Create);
  if (!to) return to.error();
  return copy_database(from.value().get(), to.value().get());
}

}  // namespace

std::int64_t unix_seconds_now() {
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  return std::max<std::int64_t>(seconds, 0);
}

LaunchBackupOutcome run_launch_backup(const std::optional<fs::path>& data_dir, std::int64_t now,
                                      std::ostream& report) {
  if (!data_dir) return {};
  const fs::path database = *data_dir / config::kDatabaseFile;
  std::error_code error;
  if (!fs::exists(database, error) || error) return {};

  auto skipped = [&](const std::string& why) {
    report << "startup backup skipped: " << why << std::endl;
    return LaunchBackupOutcome{.failed = true, .error = why};
  };

  const fs::path folder = *data_dir / config::kBackupFolder;
  fs::create_directories(folder, error);
  if (error) return skipped(error.message());
  // A launch killed mid-copy left its partial file and journal; nothing else ever removes them.
  remove_unfinished_copies(folder);

  // Written beside its final name and renamed into place, so a failed copy never replaces (or
  // poses as) a good backup.
  const fs::path target = folder / copy_name(CopyKind::Launch, now);
  auto written = replace_file(target, [&](const fs::path& partial) { return copy_database_file(database, partial); });
  if (!written) return skipped(written.error().message);

  prune_copies(folder, config::kBackupsKept);
  return {};
}

}  // namespace tallowmere
