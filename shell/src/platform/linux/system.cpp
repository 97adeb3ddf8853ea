// The Linux answers to platform.h's questions about the system: XDG folders, private folders,
// the kernel's random source.
#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "../../platform.h"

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

std::optional<std::filesystem::path> user_data_home() {
  // By the XDG base-directory rules a relative XDG_DATA_HOME is invalid and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg);
  auto home = home_directory();
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
}

std::optional<std::filesystem::path> user_state_home() {
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg);
  auto home = home_directory();
  if (!home) return std::nullopt;
  return *home / ".local" / "state";
}

namespace {

// flock(2): tied to the open file, so the kernel releases it when the process ends in any way.
class FlockLock final : public FileLock {
 public:
  explicit FlockLock(int fd) : fd_(fd) {}
  ~FlockLock() override { close(fd_); }

 private:
  int fd_;
};

}  // namespace

Result<std::unique_ptr<FileLock>> try_lock_file(const std::filesystem::path& file) {
  // Close-on-exec: the web view's helper processes must not inherit (and keep) the lock.
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Error{std::strerror(errno)};
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int failure = errno;
    close(fd);
    if (failure == EWOULDBLOCK) return std::unique_ptr<FileLock>();
    return Error{std::strerror(failure)};
  }
  return std::unique_ptr<FileLock>(new FlockLock(fd));
}

Result<Done> create_private_directory(const std::filesystem::path& dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return Error{std::strerror(errno)};
  return Done{};
}

Result<Done> fill_from_system_random(std::span<unsigned char> bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Error{std::strerror(errno)};
    }
    filled += static_cast<std::size_t>(got);
  }
  return Done{};
}

// glibc keeps large freed blocks in its heaps once its mmap threshold has grown past them, so the
// text of a 10 MB answer stayed resident after it was sent.
void release_free_memory() { malloc_trim(0); }

}  // namespace tallowmere
