// Routes over the shipped travel links.

#include <gtest/gtest.h>

#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Route.h"

namespace staticData {
namespace {

using Places = std::vector<std::string>;

// Checks getRoute() by its travel time and its list of places, which runs from the destination
// back to the start. A predicate passed to each call says which places are open. Most tests use
// the shipped links; the last builds a small registry of its own.
const Registry& data() {
    return *test::shipped().registry;
}

bool everywhere(std::string_view) {
    return true;
}

TEST(Route, TiesDependOnTheDirection) {
    struct Case {
        const char* from;
        const char* to;
        double time;
        Places list;
    };
    // Ice to home also takes 3.5 but passes through the ruins, which the way out does not. A place
    // to itself gives a list of one, not an empty result.
    const Case cases[] = {
        {"home", "ice", 3.5, {"ice", "town", "river", "home"}},
        {"ice", "home", 3.5, {"home", "river", "town", "ruins", "ice"}},
        {"town", "ice", 2, {"ice", "town"}},
        {"ice", "town", 2, {"town", "ruins", "ice"}},
        {"home", "market", 0, {"market", "home"}},
        {"forest", "forest", 0, {"forest"}},
    };
    for (const Case& c : cases) {
        auto route = getRoute(data(), c.from, c.to, everywhere);
        ASSERT_TRUE(route) << c.from << " -> " << c.to;
        EXPECT_DOUBLE_EQ(route->time, c.time) << c.from << " -> " << c.to;
        EXPECT_EQ(route->list, c.list) << c.from << " -> " << c.to;
    }
}

TEST(Route, NoLinkNoRoute) {
    EXPECT_FALSE(getRoute(data(), "home", "upgradePlace", everywhere));
    EXPECT_FALSE(getRoute(data(), "upgradePlace", "home", everywhere));
}

TEST(Route, NeverThroughAClosedPlace) {
    std::set<std::string, std::less<>> closed = {"river"};
    // Captures closed by reference, so assigning a new set further down changes what this
    // predicate answers.
    auto open = [&](std::string_view place) { return !closed.count(place); };
    auto detour = getRoute(data(), "home", "town", open);
    ASSERT_TRUE(detour);
    EXPECT_EQ(detour->list, (Places{"town", "robberPlace", "mountain", "home"}));
    EXPECT_DOUBLE_EQ(detour->time, 4.5);
    // The destination itself may be closed; the start may not.
    EXPECT_TRUE(getRoute(data(), "home", "river", open));
    EXPECT_FALSE(getRoute(data(), "river", "home", open));
    // The ice camp is reached only through the town.
    closed = {"town"};
    EXPECT_FALSE(getRoute(data(), "home", "ice", open));
}

TEST(Route, NegativeHoursCannotLoop) {
    Registry broken;
    // Going from a to b and back would total -2, so a search that kept taking the cheaper sum
    // would never end. The expected way a, c, b also follows two links against their written
    // direction.
    broken.placeLink = {{"a", "b", -1}, {"b", "c", 1}, {"c", "a", 1}};
    broken.link();
    auto route = getRoute(broken, "a", "b", everywhere);
    ASSERT_TRUE(route);
    EXPECT_EQ(route->list, (Places{"b", "c", "a"}));
}

}  // namespace
}  // namespace staticData
