/*
 * Puts new content in place by remove, write and rename, with replace_file_text supplying the
 * write step for plain text.
 */
#include "replace_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace tallowmere {

namespace fs = std::filesystem;

// Appends to the whole name, so "a.txt" becomes "a.txt.partial" in the same folder, which keeps
// the rename within one directory.
fs::path partial_path(const fs::path& target) {
  fs::path partial = target;
  partial += kPartialSuffix;
  return partial;
}

Result<Done> replace_file(const fs::path& target, const std::function<Result<Done>(const fs::path&)>& write) {
  const fs::path partial = partial_path(target);
  std::error_code error;
  fs::remove(partial, error);  // what an interrupted earlier write left
  if (auto written = write(partial); !written) {
    fs::remove(partial, error);
    return written;
  }
  fs::rename(partial, target, error);
  if (error) {
    // A separate code, so that this removal does not overwrite the rename's error reported below.
    std::error_code ignored;
    fs::remove(partial, ignored);
    return Error{error.message()};
  }
  return Done{};
}

Result<Done> replace_file_text(const fs::path& target, std::string_view text) {
  return replace_file(target, [text](const fs::path& partial) -> Result<Done> {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing here brings out a failed open or write before the rename; the destructor's close
    // would hide it.
    if (!out.flush()) return Error{std::string("cannot write ") + partial.string() + ": " + std::strerror(errno)};
    return Done{};
  });
}

}  // namespace tallowmere
