#include "app_origin.h"

#include "config.h"

namespace tallowmere {

bool is_app_uri(std::string_view uri) {
  if (!uri.starts_with(config::kOrigin)) return false;
  uri.remove_prefix(config::kOrigin.size());
  return uri.empty() || uri.front() == '/' || uri.front() == '?' || uri.front() == '#';
}

bool navigation_allowed(std::string_view uri) {
  if (uri == "about:blank") return true;
  // Downloads the page offers are blob: URLs created by our own origin.
  if (uri.starts_with("blob:")) uri.remove_prefix(5);
  return is_app_uri(uri);
}

}  // namespace tallowmere
