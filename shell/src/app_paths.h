// Where the shell keeps its files: one data directory per user, named by the application id.
#pragma once

#include <filesystem>
#include <optional>

#include "result.h"

namespace tallowmere {

/** The user's data folder (on Linux $XDG_DATA_HOME, or ~/.local/share) joined with the application id; empty when unknown. */
std::optional<std::filesystem::path> data_directory();

/** Creates `dir` (and its parents) when missing; the folder itself gets mode 0700. */
Result<Done> ensure_private_directory(const std::filesystem::path& dir);

}  // namespace tallowmere
