// Naming files written into a folder the user owns without replacing anything there.
#pragma once

#include <filesystem>
#include <string>

namespace tallowmere {

/** `folder`/name.ext, or the first free "name (1).ext", "name (2).ext", … */
std::filesystem::path first_unused_path(const std::filesystem::path& folder,
                                        const std::string& offered_name);

}  // namespace tallowmere
