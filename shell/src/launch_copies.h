// The copies of the database the shell keeps in backups/: one taken at every launch, and one
// taken before a launch copy is restored. Their names are the shell's own; a name from the page
// is only ever looked up among them, never joined to a path as it came.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace tallowmere {

/** Why a copy was taken. */
enum class CopyKind {
  Launch,         // tallowmere-<unix seconds>.db, at a launch
  BeforeRestore,  // tallowmere-before-restore-<unix seconds>.db, of the data a restore replaced
};

/** The name of a copy of `kind` taken at `seconds` since the Unix epoch. */
std::string copy_name(CopyKind kind, std::int64_t seconds);

/** What a copy's name says: its kind and when it was taken; empty for any name the shell does not write. */
struct CopyName {
  CopyKind kind;
  std::int64_t seconds;
};
std::optional<CopyName> parse_copy_name(std::string_view name);

/** One copy as the page lists it. */
struct LaunchCopy {
  std::string name;
  std::int64_t modified_seconds = 0;  // the file's modification time, since the Unix epoch
  std::uintmax_t size_bytes = 0;
};

/** The copies in `folder`, newest first (a missing folder holds none). */
Result<std::vector<LaunchCopy>> list_copies(const std::filesystem::path& folder);

/**
 * The file of the copy called `name` in `folder`: refused unless `name` is a bare file name that
 * list_copies lists there.
 */
Result<std::filesystem::path> find_copy(const std::filesystem::path& folder, std::string_view name);

/** Deletes the oldest copies of each kind beyond `kept`; a deletion that fails is left alone. */
void prune_copies(const std::filesystem::path& folder, std::size_t kept);

/** Removes what a copy that could not be completed left behind (its partial file and journal). */
void remove_unfinished_copies(const std::filesystem::path& folder);

/** `seconds` since the Unix epoch as ISO 8601 in UTC: 2026-12-18T02:13:12Z. */
std::string iso_utc(std::int64_t seconds);

}  // namespace tallowmere
