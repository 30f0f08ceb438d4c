// The pieces checked or built before anything is sent: URL checks and form bodies.

#include <gtest/gtest.h>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpUrl.h"

namespace {

using engine::checkHttpUrl;
using engine::formEncode;

TEST(HttpUrlTest, AcceptsHttpAndHttpsAndNamesOnlyTheHost) {
    struct Case {
        const char* url;
        const char* host;
    };
    for (const Case c :
         {Case{"http://127.0.0.1:8080/a?b=c", "127.0.0.1"}, Case{"HTTPS://host.test/x", "host.test"},
          Case{"https://user:pw@host.test/x#frag", "host.test"}, Case{"http://[::1]:81/", "[::1]"}}) {
        const auto check = checkHttpUrl(c.url);
        EXPECT_TRUE(check.valid) << c.url << ": " << check.reason;
        EXPECT_EQ(check.host, c.host) << c.url;
    }
}

// A refusal always has the same shape in these cases: valid is false, the host is empty and a
// reason is given.
TEST(HttpUrlTest, RefusesOtherSchemesAndMalformedText) {
    for (const char* url : {"ftp://host.test/", "file:///etc/passwd", "javascript:alert(1)",
                            "data:text/plain,x", "host.test/no-scheme", "http://", "", "http://a b/"}) {
        const auto check = checkHttpUrl(url);
        EXPECT_FALSE(check.valid) << url;
        EXPECT_TRUE(check.host.empty()) << url;
        EXPECT_FALSE(check.reason.empty()) << url;
    }
}

TEST(HttpFormTest, EscapesEverythingButUnreservedBytes) {
    EXPECT_EQ(formEncode({}), "");
    // Pairs keep their order and repeated names are not merged. The = is written even when the
    // name or the value is empty.
    EXPECT_EQ(formEncode({{"a", "1"}, {"a", ""}, {"", "x"}}), "a=1&a=&=x");
    EXPECT_EQ(formEncode({{"k&=", "v +%/?"}}), "k%26%3D=v%20%2B%25%2F%3F");
    EXPECT_EQ(formEncode({{"safe", "AZaz09-._~"}}), "safe=AZaz09-._~");
    // Escaping works byte by byte, so one three-byte UTF-8 character becomes three %XX groups.
    EXPECT_EQ(formEncode({{"utf8", "\xE4\xB8\x96\n\x01"}}), "utf8=%E4%B8%96%0A%01");
}

}  // namespace
