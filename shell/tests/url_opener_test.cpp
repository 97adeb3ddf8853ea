#include "url_opener.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(UrlOpener, AllowsOnlyWebMailAndPhoneAddresses) {
  for (const char* url : {"https://tallowmere.app", "http://example.com/a?b=c", "HTTPS://Example.com",
                          "mailto:help@tallowmere.app", "tel:+15551234567"}) {
    EXPECT_TRUE(check_openable_url(url).ok()) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "tallowmere://app/", "ftp://x.org",
                          "https:", "https://", "mailto:", "no-scheme", ":nothing", "https://a b.com",
                          "https://x.com/\n", "smb://server/share"}) {
    EXPECT_FALSE(check_openable_url(url).ok()) << url;
  }
}

}  // namespace
}  // namespace tallowmere
