/*
 * Finds the user's data folder and creates a private folder on demand, handing file system
 * failures back as an Error.
 */
#include "app_paths.h"

#include <system_error>

#include "config.h"
#include "platform.h"

namespace tallowmere {

std::optional<std::filesystem::path> data_directory() {
  auto root = user_data_home();
  if (!root) return std::nullopt;
  return *root / config::kApplicationId;
}

Result<Done> ensure_private_directory(const std::filesystem::path& dir) {
  std::error_code error;
  // A folder already there is accepted as it stands, and its mode is not changed here.
  if (std::filesystem::is_directory(dir, error)) return Done{};
  if (dir.has_parent_path()) {
    std::filesystem::create_directories(dir.parent_path(), error);
    if (error) return Error{error.message()};
  }
  if (auto made = create_private_directory(dir); !made) return made;
  if (!std::filesystem::is_directory(dir, error)) {
    return Error{error ? error.message() : dir.string() + " is not a directory"};
  }
  return Done{};
}

}  // namespace tallowmere
