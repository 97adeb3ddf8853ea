// A full disk said in words a user can act on: what happened and where the data lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "result.h"

namespace tallowmere {

/** Below this much free space a failed write is taken for a full disk. */
inline constexpr std::uintmax_t kNearlyFullBytes = 4u << 20;

/**
 * `error` as the page should read it: SQLite's "database or disk is full", or an I/O error on a
 * disk with almost no space left (`available` bytes; empty when unknown), becomes a message that
 * the disk is full naming `data_dir`; anything else is left as it is.
 */
Error explain_disk_full(Error error, const std::filesystem::path& data_dir,
                        std::optional<std::uintmax_t> available);

/** The same, measuring the free space of the disk holding `data_dir`. */
Error explain_disk_full(Error error, const std::filesystem::path& data_dir);

}  // namespace tallowmere
