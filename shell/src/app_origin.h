// The private origin the interface is served from, and what may load in the window.
#pragma once

#include <string_view>

namespace tallowmere {

/** True for addresses on the application's own scheme and host. */
bool is_app_uri(std::string_view uri);

/** True for navigations the window allows: our origin, its blob: URLs and about:blank. */
bool navigation_allowed(std::string_view uri);

}  // namespace tallowmere
