#include "app_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "config.h"

namespace tallowmere {

namespace {

std::optional<std::filesystem::path> home_directory() {
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return std::filesystem::path(entry->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> data_directory() {
  // By the XDG base-directory rules a relative XDG_DATA_HOME is invalid and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    return std::filesystem::path(xdg) / config::kApplicationId;
  }
  auto home = home_directory();
  if (!home) return std::nullopt;
  return *home / ".local" / "share" / config::kApplicationId;
}

Result<Done> ensure_private_directory(const std::filesystem::path& dir) {
  std::error_code error;
  if (std::filesystem::is_directory(dir, error)) return Done{};
  if (dir.has_parent_path()) {
    std::filesystem::create_directories(dir.parent_path(), error);
    if (error) return Error{error.message()};
  }
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return Error{std::strerror(errno)};
  if (!std::filesystem::is_directory(dir, error)) {
    return Error{error ? error.message() : dir.string() + " is not a directory"};
  }
  return Done{};
}

}  // namespace tallowmere
