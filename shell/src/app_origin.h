// The private origin the interface is served from, and what may load in the window.
#pragma once

#include <string_view>

namespace tallowmere {

/**
 * The policy every served file carries: scripts, styles, fonts and fetches from our origin alone
 * (styles also inline, as the interface sets them on elements), images also from data: and
 * blob: URLs, and nothing framed, posted or embedded. The page makes no network requests.
 */
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; font-src 'self' data:; connect-src 'self'; media-src 'none'; "
    "object-src 'none'; frame-src 'none'; worker-src 'self'; base-uri 'none'; form-action 'none'; "
    "frame-ancestors 'none'";

/** True for addresses on the application's own scheme and host. */
bool is_app_uri(std::string_view uri);

/** True for the application's one page (its index, with any query or fragment); not its other files. */
bool is_app_page(std::string_view uri);

/** What becomes of a navigation of the window. */
enum class Navigation {
  allow,     // the application's own page
  download,  // a blob: our page made: saved as a file, never shown in place of the app
  refuse,    // anything else: another of our files (it would replace the app), data:, about:blank
};

/** The window's rule for a navigation to `uri`. */
Navigation navigation_for(std::string_view uri);

}  // namespace tallowmere
