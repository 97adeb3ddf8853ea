#include "app_origin.h"

#include "config.h"

namespace tallowmere {

bool is_app_uri(std::string_view uri) {
  if (!uri.starts_with(config::kOrigin)) return false;
  uri.remove_prefix(config::kOrigin.size());
  return uri.empty() || uri.front() == '/' || uri.front() == '?' || uri.front() == '#';
}

bool is_app_page(std::string_view uri) {
  if (!is_app_uri(uri)) return false;
  uri.remove_prefix(config::kOrigin.size());
  uri = uri.substr(0, uri.find_first_of("?#"));
  return uri.empty() || uri == "/" || uri == "/index.html";
}

Navigation navigation_for(std::string_view uri) {
  if (is_app_page(uri)) return Navigation::allow;
  // Files the page offers (<a download> of a blob) are blob: URLs of our origin. Shown in place,
  // such a URL would replace the app until restart, so it only ever becomes a download.
  if (uri.starts_with("blob:") && is_app_uri(uri.substr(5))) return Navigation::download;
  return Navigation::refuse;
}

}  // namespace tallowmere
