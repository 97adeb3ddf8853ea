// Which addresses the shell hands to the system's default handler.
#pragma once

#include <cstddef>
#include <string_view>

#include "result.h"

namespace tallowmere {

/** Longest address handed on: far above any real link, far below what could choke a handler. */
inline constexpr std::size_t kMaxOpenableUrl = 8192;

/** Accepts only web (http, https), mail (mailto) and telephone (tel) addresses of at most kMaxOpenableUrl bytes. */
Result<Done> check_openable_url(std::string_view url);

}  // namespace tallowmere
