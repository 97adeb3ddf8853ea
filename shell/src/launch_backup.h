// The launch backup: one copy of the database per launch, the ten newest kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace tallowmere {

/** Whole seconds since the Unix epoch by the system clock; 0 before 1970. */
std::int64_t unix_seconds_now();

/** How this launch's backup went, for the page to mention: a missing database is no failure. */
struct LaunchBackupOutcome {
  bool failed = false;
  std::string error;  // the system's words, as on the report line
};

/**
 * Copies the database of `data_dir` to backups/tallowmere-<now>.db and prunes the oldest copies
 * beyond ten. Never fails: a problem is written to `report` as one "startup backup skipped: "
 * line (and answered as the outcome), and a missing data directory or database is silence.
 */
LaunchBackupOutcome run_launch_backup(const std::optional<std::filesystem::path>& data_dir, std::int64_t now,
                       std::ostream& report);

}  // namespace tallowmere
