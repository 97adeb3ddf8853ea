/*
 * Pins down which addresses check_openable_url accepts, by scheme, form and length, and the
 * message it gives for one that is too long.
 */
#include "url_opener.h"

#include <gtest/gtest.h>

namespace tallowmere {
namespace {

TEST(UrlOpener, AllowsOnlyWebMailAndPhoneAddresses) {
  for (const char* url : {"https://tallowmere.app", "http://example.com/a?b=c", "HTTPS://Example.com",
                          "mailto:help@tallowmere.app", "tel:+15551234567"}) {
    EXPECT_TRUE(check_openable_url(url).ok()) << url;
  }
  // An allowed scheme is not enough: it is refused with nothing after it, or with a space or
  // trailing newline in the address.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "tallowmere://app/", "ftp://x.org",
                          "https:", "https://", "mailto:", "no-scheme", ":nothing", "https://a b.com",
                          "https://x.com/\n", "smb://server/share"}) {
    EXPECT_FALSE(check_openable_url(url).ok()) << url;
  }
}

TEST(UrlOpener, RefusesAnAddressLongerThanEightKilobytes) {
  const std::string base = "https://tallowmere.app/?q=";
  // The base has 26 characters, so 8166 more land exactly on the limit of 8192, which still
  // passes.
  EXPECT_TRUE(check_openable_url(base + std::string(kMaxOpenableUrl - base.size(), 'a')).ok());
  auto refused = check_openable_url(base + std::string(kMaxOpenableUrl - base.size() + 1, 'a'));
  ASSERT_FALSE(refused.ok());
  // Both numbers are spelled out, so a change to kMaxOpenableUrl must be made here too.
  EXPECT_EQ(refused.error().message, "refused to open an address of 8193 characters: at most 8192 are allowed");
}

}  // namespace
}  // namespace tallowmere
