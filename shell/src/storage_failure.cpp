#include "storage_failure.h"

#include <sqlite3.h>
#include <unistd.h>

#include <iostream>
#include <system_error>

#include "disk_full.h"

namespace tallowmere {

namespace {

// The codes SQLite answers when it cannot open, create or write a file (its journal and
// write-ahead log beside the data included); a constraint or a syntax error is never the disk's.
bool about_files(int code) {
  return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_PERM;
}

bool writable(const std::filesystem::path& path) { return access(path.c_str(), W_OK) == 0; }

}  // namespace

Error explain_storage_failure(Error error, const std::filesystem::path& data_dir,
                              const std::filesystem::path& file, const StoragePlace& place) {
  Error full = explain_disk_full(error, data_dir, place.available);
  if (full.message != error.message || !about_files(error.code)) return full;
  if (place.file_is_folder) {
    return Error{"Tallowmere cannot open its data: " + file.string() +
                     " is a folder, not a data file. Move that folder away, then start Tallowmere again.",
                 error.code};
  }
  if (!place.folder_writable) {
    return Error{"Tallowmere cannot save its data in " + data_dir.string() +
                     ": that folder is read-only. Make it writable again, then try again.",
                 error.code};
  }
  if (!place.file_writable) {
    return Error{"Tallowmere cannot save its data: the data file " + file.string() +
                     " is read-only. Make it writable again, then try again.",
                 error.code};
  }
  return error;
}

Error explain_storage_failure(Error error, const std::filesystem::path& data_dir,
                              const std::filesystem::path& file) {
  if (error.code != SQLITE_FULL && !about_files(error.code)) return error;
  StoragePlace place;
  std::error_code failed;
  if (auto space = std::filesystem::space(data_dir, failed); !failed) place.available = space.available;
  place.folder_writable = writable(data_dir);
  place.file_is_folder = std::filesystem::is_directory(file, failed);
  place.file_writable = !std::filesystem::exists(file, failed) || writable(file);
  Error explained = explain_storage_failure(error, data_dir, file, place);
  // The page shows the plain words; SQLite's own text stays on standard error for whoever looks.
  if (explained.message != error.message) std::cerr << "tallowmere: " << error.message << std::endl;
  return explained;
}

}  // namespace tallowmere
