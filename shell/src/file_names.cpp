#include "file_names.h"

namespace tallowmere {

namespace fs = std::filesystem;

fs::path first_unused_path(const fs::path& folder, const std::string& offered_name) {
  // Only the last component counts: an offered "../x" must not leave the folder.
  fs::path name = fs::path(offered_name).filename();
  if (name.empty() || name == "." || name == "..") name = "download";
  std::error_code ignored;
  if (!fs::exists(folder / name, ignored)) return folder / name;
  const std::string stem = name.stem().string(), extension = name.extension().string();
  for (int n = 1;; ++n) {
    fs::path candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    if (!fs::exists(candidate, ignored)) return candidate;
  }
}

}  // namespace tallowmere
