// Replacing a file without ever leaving it half written: the new content is written beside it
// and renamed into place, so a failed or interrupted write leaves the old file (or none).
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "result.h"

namespace tallowmere {

/** Added to a file's name while its new content is being written. */
inline constexpr std::string_view kPartialSuffix = ".partial";

/** `target` with kPartialSuffix added: where its new content is written first. */
std::filesystem::path partial_path(const std::filesystem::path& target);

/**
 * Has `write` fill partial_path(target), then renames it over `target`. A failed write or rename
 * removes the partial file and answers the failure; `target` is then as it was.
 */
Result<Done> replace_file(const std::filesystem::path& target,
                          const std::function<Result<Done>(const std::filesystem::path& partial)>& write);

/** The same with `text` as the new content. */
Result<Done> replace_file_text(const std::filesystem::path& target, std::string_view text);

}  // namespace tallowmere
