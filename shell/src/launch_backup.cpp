#include "launch_backup.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "config.h"
#include "replace_file.h"
#include "result.h"

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

bool counts_as_backup(const std::string& name) {
  return name.starts_with(config::kBackupPrefix) && name.ends_with(config::kBackupSuffix);
}

// A plain copy of the main file would miss whatever a crashed run left in the write-ahead
// log; SQLite's online backup reads through the log, so the copy is always complete.
Result<Done> copy_database(const fs::path& source, const fs::path& target) {
  sqlite3* from = nullptr;
  sqlite3* to = nullptr;
  auto finish = [&](Result<Done> outcome) {
    sqlite3_close(to);
    sqlite3_close(from);
    return outcome;
  };
  if (sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return finish(Error{from ? sqlite3_errmsg(from) : "out of memory"});
  }
  sqlite3_busy_timeout(from, 5000);
  if (sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return finish(Error{to ? sqlite3_errmsg(to) : "out of memory"});
  }
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return finish(Error{sqlite3_errmsg(to)});
  int step = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (step != SQLITE_DONE) return finish(Error{sqlite3_errstr(step)});
  return finish(Done{});
}

Result<std::vector<fs::path>> list_backups(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return Error{error.message()};
  std::vector<fs::path> backups;
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) break;
    if (counts_as_backup(it->path().filename().string())) backups.push_back(it->path());
  }
  std::sort(backups.begin(), backups.end());
  return backups;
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

  std::string name{config::kBackupPrefix};
  name += std::to_string(now);
  name += config::kBackupSuffix;
  // Written beside its final name and renamed into place, so a failed copy never replaces (or
  // poses as) a good backup.
  auto written = replace_file(folder / name, [&](const fs::path& partial) { return copy_database(database, partial); });
  if (!written) {
    return skipped(written.error().message);
  }

  auto backups = list_backups(folder);
  if (!backups) return skipped(backups.error().message);
  auto& kept = backups.value();
  std::size_t surplus = kept.size() > config::kBackupsKept ? kept.size() - config::kBackupsKept : 0;
  // Unlinking on POSIX needs only a writable folder, so read-only copies go like the rest; a
  // deletion that fails anyway is left alone and never retried.
  for (std::size_t i = 0; i < surplus; ++i) fs::remove(kept[i], error);
  return {};
}

}  // namespace tallowmere
