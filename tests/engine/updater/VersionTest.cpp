/*
 * Checks the order of version texts and which texts count as versions. Pairs are compared both
 * ways against an expected sign, unreadable texts against a readable one and against each other,
 * and a mixed list for transitivity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/updater/Version.h"

namespace {

TEST(VersionTest, OrdersByNumericPartsAndPreReleases) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Numbers are compared by value, so 10 is above 9 and "01" equals "1", even with 20 digits,
    // which do not fit in 64 bits. Missing parts count as 0, and a pre-release comes before its
    // plain version.
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},
        {"1.2.10", "1.2.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.2", "1.2.1", -1},
        {"2", "10", -1},
        {"01.2", "1.2", 0},
        {"1.0.0", "0.9.99", 1},
        {"99999999999999999999", "99999999999999999998", 1},
        {"1.2-beta", "1.2", -1},
        {"1.2-beta", "1.1", 1},
        {"1.2-alpha", "1.2-beta", -1},
        {"1.2-beta.2", "1.2-beta.10", -1},
        {"1.2-beta", "1.2-beta.1", -1},
        {"1.2-1", "1.2-alpha", -1},
        {"1.2-rc", "1.2.0-rc", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
        // Swapping the sides must flip the sign, so each row also covers the opposite order.
        EXPECT_EQ(engine::compareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

// Unreadable texts are refused, and never newer than a version: the order stays total.
TEST(VersionTest, UnreadableTextsAreRefusedNotOrdered) {
    for (const char* bad :
         {"", "1a", "1..2", "1.0.a", ".1", "1.", "1-", "1-beta..1", "v1.2", "1.2-be ta", "1.2+b"}) {
        EXPECT_FALSE(engine::isVersion(bad)) << bad;
        EXPECT_LT(engine::compareVersions(bad, "0"), 0) << bad;
        // All unreadable texts are equal to each other, which keeps them in one place at the
        // bottom of the order.
        EXPECT_EQ(engine::compareVersions(bad, "1a"), 0) << bad;
    }
    for (const char* good : {"0", "1.2.10", "1.3-beta.2", "2-rc-1"})
        EXPECT_TRUE(engine::isVersion(good)) << good;

    // Every triple of a mixed list is ordered transitively ("2" < "10" < "1a" < "2" before).
    const std::vector<std::string> list = {"2",          "10",   "1a",  "1.2", "1.2-beta",
                                           "1.2-beta.2", "1.10", "0.9", ""};
    for (const auto& a : list) {
        for (const auto& b : list) {
            for (const auto& c : list) {
                // Only triples with a <= b and b <= c say something about a and c; the others are
                // skipped.
                if (engine::compareVersions(a, b) > 0 || engine::compareVersions(b, c) > 0) continue;
                EXPECT_LE(engine::compareVersions(a, c), 0) << a << " " << b << " " << c;
            }
        }
    }
}

}  // namespace
