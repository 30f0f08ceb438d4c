#include <gtest/gtest.h>

#include "engine/updater/Version.h"

namespace {

TEST(VersionTest, OrdersByNumericParts) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.0.0", "1.0.0", 0},
        {"1.2.10", "1.2.9", 1},
        {"1.2", "1.2.0", 0},
        {"1.2", "1.2.1", -1},
        {"2", "10", -1},
        {"01.2", "1.2", 0},
        {"1.0.0", "0.9.99", 1},
        {"1.0.a", "1.0.b", -1},
        {"", "0", 0},
        {"1..2", "1.0.2", 0},
        {"99999999999999999999", "99999999999999999998", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(engine::compareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

}  // namespace
