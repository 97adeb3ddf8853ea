// The import audit log as the command line checks it: each event's hash seals its content to the
// hash before it, from the genesis text on, by the same rule the interface writes it with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace tallowmere {

/** One event of the log, as the import_log table keeps it. */
struct LogLink {
  std::int64_t seq = 0;
  std::string at;
  std::string event;
  std::optional<std::string> batch_id;
  std::string detail;
  std::string prev_hash;
  std::string this_hash;
};

/** SHA-256, as 64 lower-case hex digits, of prev_hash + at + event + batch id (empty when none) + detail. */
std::string link_hash(std::string_view prev_hash, std::string_view at, std::string_view event,
                      const std::optional<std::string>& batch_id, std::string_view detail);

/** The position of the first event that does not follow from the one before it; empty when the chain holds. */
std::optional<std::size_t> first_broken_link(const std::vector<LogLink>& links);

/** The log's events in order, read from the database `file` without writing anything (none when it has no log). */
Result<std::vector<LogLink>> read_import_log(const std::filesystem::path& file);

/**
 * The line the check prints: "Audit log: 3 events, chain verified ✓", or where the chain breaks
 * (the first bad event's number, time and batch).
 */
std::string audit_log_report(const std::vector<LogLink>& links, std::optional<std::size_t> broken);

/**
 * `tallowmere --verify-log`: checks the log of the database in `data_dir`, prints the report to
 * `out` (a failure to read it to `err`) and answers the exit status: 0 verified, 1 broken, 2 unreadable.
 */
int verify_log_command(const std::optional<std::filesystem::path>& data_dir, std::ostream& out, std::ostream& err);

}  // namespace tallowmere
