// One window per data folder: the name a running instance owns on the session bus, and the lock
// file that stands in where there is no bus.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tallowmere {

/** What a second start says, on standard error and in a message box. */
inline constexpr std::string_view kAlreadyOpen = "Tallowmere is already open.";

/** The lock file, held while the program runs, inside the data folder. */
inline constexpr std::string_view kInstanceLockFile = "instance.lock";

/**
 * The unique bus name for one data folder: the application id followed by an element drawn from
 * the folder's path, so two data folders (two XDG_DATA_HOMEs) are two instances, and a second
 * start on the same folder finds the first. The plain application id without a data folder.
 */
std::string instance_name(const std::optional<std::filesystem::path>& data_dir);

}  // namespace tallowmere
