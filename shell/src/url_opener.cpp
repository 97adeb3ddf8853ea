#include "url_opener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace tallowmere {

Result<Done> check_openable_url(std::string_view url) {
  if (url.size() > kMaxOpenableUrl) {
    return Error{"refused to open an address of " + std::to_string(url.size()) + " characters: at most " +
                 std::to_string(kMaxOpenableUrl) + " are allowed"};
  }
  static constexpr std::array<std::string_view, 4> kAllowed{"http", "https", "mailto", "tel"};
  const Error refused{"refused to open " + std::string(url) +
                      ": only http, https, mailto and tel addresses can be opened"};
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return refused;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (std::find(kAllowed.begin(), kAllowed.end(), scheme) == kAllowed.end()) return refused;
  std::string_view rest = url.substr(colon + 1);
  // Web addresses need a host; a bare "https:" would only open the browser's start page.
  if ((scheme == "http" || scheme == "https") && (!rest.starts_with("//") || rest.size() <= 2)) {
    return refused;
  }
  if (rest.empty()) return refused;
  // Control characters and spaces have no place in an address handed to another program.
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return refused;
  }
  return Done{};
}

}  // namespace tallowmere
