// Which addresses the shell hands to the system's default handler.
#pragma once

#include <string_view>

#include "result.h"

namespace tallowmere {

/** Accepts only web (http, https), mail (mailto) and telephone (tel) addresses. */
Result<Done> check_openable_url(std::string_view url);

}  // namespace tallowmere
