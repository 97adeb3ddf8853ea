#include "disk_full.h"

#include <sqlite3.h>

#include <iostream>
#include <system_error>

namespace tallowmere {

Error explain_disk_full(Error error, const std::filesystem::path& data_dir,
                        std::optional<std::uintmax_t> available) {
  // A write-ahead log's shared memory that cannot grow reads "disk I/O error", not "full".
  const bool full = error.code == SQLITE_FULL ||
                    (error.code == SQLITE_IOERR && available && *available < kNearlyFullBytes);
  if (!full) return error;
  return Error{"The disk is full, so Tallowmere cannot open or save its data in " + data_dir.string() +
                   ". Free some space on that disk, then try again.",
               error.code};
}

Error explain_disk_full(Error error, const std::filesystem::path& data_dir) {
  if (error.code != SQLITE_FULL && error.code != SQLITE_IOERR) return error;
  std::error_code failed;
  auto space = std::filesystem::space(data_dir, failed);
  std::optional<std::uintmax_t> available;
  if (!failed) available = space.available;
  Error explained = explain_disk_full(error, data_dir, available);
  // The page shows the plain words; SQLite's own text stays on standard error for whoever looks.
  if (explained.message != error.message) std::cerr << "tallowmere: " << error.message << std::endl;
  return explained;
}

}  // namespace tallowmere
