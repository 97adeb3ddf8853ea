/*
 * Keeps a folder of database copies in order, using the file name as the record of each copy's
 * kind and time. copy_name writes that name and parse_copy_name reads it back; listing, lookup,
 * pruning and cleanup all filter through the parser, so files named otherwise are passed over.
 * Lookup and pruning work from the result of list_copies, while cleanup scans the folder itself
 * for partial files. Nothing is cached between calls: the folder's contents are the only state.
 */
#include "launch_copies.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <system_error>

#include "config.h"
#include "replace_file.h"

namespace tallowmere {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBeforeRestore = "before-restore-";

// At most 18 digits: any time a clock can give, and never beyond a 64-bit count.
std::optional<std::int64_t> parse_seconds(std::string_view digits) {
  // Eighteen nines is still below the 64-bit limit of about 9.22e18, so the conversion below
  // cannot overflow.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  std::int64_t seconds = 0;
  // std::from_chars alone would take "-5" and would read "12x" as 12, so every character is
  // checked first.
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  return seconds;
}

std::int64_t modified_seconds(const fs::directory_entry& entry, std::error_code& error) {
  // file_time_type counts from another epoch than the system clock; C++20 converts between them.
  auto written = std::chrono::file_clock::to_sys(entry.last_write_time(error));
  return std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count();
}

}  // namespace

// Must stay in step with parse_copy_name: pruning rebuilds file names from the parsed kind and
// seconds.
std::string copy_name(CopyKind kind, std::int64_t seconds) {
  std::string name{config::kBackupPrefix};
  if (kind == CopyKind::BeforeRestore) name += kBeforeRestore;
  return name + std::to_string(seconds) + std::string(config::kBackupSuffix);
}

std::optional<CopyName> parse_copy_name(std::string_view name) {
  if (!name.starts_with(config::kBackupPrefix) || !name.ends_with(config::kBackupSuffix)) return std::nullopt;
  name.remove_prefix(config::kBackupPrefix.size());
  name.remove_suffix(config::kBackupSuffix.size());
  CopyKind kind = CopyKind::Launch;
  // "tallowmere-before-restore-1700000000.db" is "before-restore-1700000000" by now; dropping the
  // marker leaves the digits parse_seconds requires.
  if (name.starts_with(kBeforeRestore)) {
    kind = CopyKind::BeforeRestore;
    name.remove_prefix(kBeforeRestore.size());
  }
  auto seconds = parse_seconds(name);
  if (!seconds) return std::nullopt;
  return CopyName{kind, *seconds};
}

Result<std::vector<LaunchCopy>> list_copies(const fs::path& folder) {
  std::error_code error;
  std::vector<LaunchCopy> copies;
  // Before the first backup there is no folder, which counts as an empty list and not as an error.
  if (!fs::exists(folder, error)) return copies;
  fs::directory_iterator entries(folder, error);
  if (error) return Error{error.message()};
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) return Error{error.message()};
    const std::string name = it->path().filename().string();
    std::error_code unreadable;
    if (!parse_copy_name(name) || !it->is_regular_file(unreadable)) continue;
    LaunchCopy copy{.name = name, .modified_seconds = modified_seconds(*it, unreadable),
                    .size_bytes = it->file_size(unreadable)};
    if (!unreadable) copies.push_back(std::move(copy));
  }
  // Ties on modification time fall to the time in the name, then to the name itself, so the order
  // is fixed. With both times equal, a before-restore copy precedes a launch copy, since "b" sorts
  // above digits. The parse can be dereferenced because only names that parsed were listed.
  std::sort(copies.begin(), copies.end(), [](const LaunchCopy& a, const LaunchCopy& b) {
    auto key = [](const LaunchCopy& copy) { return std::pair(copy.modified_seconds, parse_copy_name(copy.name)->seconds); };
    return key(a) != key(b) ? key(a) > key(b) : a.name > b.name;
  });
  return copies;
}

Result<fs::path> find_copy(const fs::path& folder, std::string_view name) {
  const Error refused{"refused: " + std::string(name) + " is not one of the launch copies"};
  // A bare name of the shell's own pattern: no separator, no parent, no character beyond digits.
  if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos ||
      name.find('\0') != std::string_view::npos || !parse_copy_name(name)) {
    return refused;
  }
  auto copies = list_copies(folder);
  if (!copies) return copies.error();
  for (const LaunchCopy& copy : copies.value()) {
    // The path is built from the name found in the folder, not from the caller's text.
    if (copy.name == name) return folder / copy.name;
  }
  return refused;
}

void prune_copies(const fs::path& folder, std::size_t kept) {
  auto copies = list_copies(folder);
  if (!copies) return;
  // Each kind has its own quota: with `kept` at 10, twelve launch copies lose their two oldest
  // however many before-restore copies exist.
  for (CopyKind kind : {CopyKind::Launch, CopyKind::BeforeRestore}) {
    std::vector<CopyName> names;
    for (const LaunchCopy& copy : copies.value()) {
      if (auto parsed = parse_copy_name(copy.name); parsed && parsed->kind == kind) names.push_back(*parsed);
    }
    // By the time in the name, which the file's own time may not keep (a copy copied elsewhere and back).
    std::sort(names.begin(), names.end(), [](const CopyName& a, const CopyName& b) { return a.seconds > b.seconds; });
    std::error_code error;
    // Unlinking on POSIX needs only a writable folder, so read-only copies go like the rest.
    for (std::size_t i = kept; i < names.size(); ++i) fs::remove(folder / copy_name(kind, names[i].seconds), error);
  }
}

// Would also match the partial file of a copy still being written, so it has to run before a new
// copy starts, as run_launch_backup does.
void remove_unfinished_copies(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) return;
  // Collected first and deleted after the scan, because removing entries during a directory
  // iteration leaves it unspecified what the iterator still sees.
  std::vector<fs::path> unfinished;
  for (auto it = fs::begin(entries); it != fs::end(entries); it.increment(error)) {
    if (error) return;
    // "<copy>.partial" and the journal SQLite kept beside it, "<copy>.partial-journal".
    const std::string name = it->path().filename().string();
    const auto partial = name.rfind(kPartialSuffix);
    // Only the part before the suffix has to be a copy's name, so one test covers both the partial
    // file and its journal; finished copies lack the suffix and stay.
    if (partial != std::string::npos && parse_copy_name(std::string_view(name).substr(0, partial))) {
      unfinished.push_back(it->path());
    }
  }
  for (const fs::path& file : unfinished) fs::remove(file, error);
}

std::string iso_utc(std::int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  // gmtime_r fills this local struct, where gmtime would share a static one between threads; 0
  // seconds gives 1970-01-01T00:00:00Z.
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace tallowmere
