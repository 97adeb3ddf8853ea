// A failure to keep the data where it lives, said in words a user can act on: what happened and
// where (a full disk, a data folder that cannot be written, a data file that is a folder or
// cannot be written).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "result.h"

namespace tallowmere {

/** What the file system says of the data's place when a statement fails. */
struct StoragePlace {
  std::optional<std::uintmax_t> available;  // free bytes on its disk; empty when unknown
  bool folder_writable = true;
  bool file_is_folder = false;
  bool file_writable = true;  // also true when the file does not exist yet
};

/**
 * `error` as the page should read it: a full disk (see disk_full.h), or a failure to open or
 * write while the data folder cannot be written, the data file is a folder or cannot be written,
 * becomes a sentence naming the folder or file; anything else is left as it is.
 */
Error explain_storage_failure(Error error, const std::filesystem::path& data_dir,
                              const std::filesystem::path& file, const StoragePlace& place);

/** The same, asking the file system about `data_dir` and `file`. */
Error explain_storage_failure(Error error, const std::filesystem::path& data_dir,
                              const std::filesystem::path& file);

}  // namespace tallowmere
