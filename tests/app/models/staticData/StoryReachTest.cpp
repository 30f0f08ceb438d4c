// Every person can be dealt with in one game: each quest is reached by the game
// of either camp (a camp's own people by the game that joins it), and so is
// every item a quest wants or gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "DataHelpers.h"
#include "app/models/staticData/Reach.h"

namespace staticData {
namespace {

const Registry& data() {
    return *test::shipped().registry;
}

bool offeredAt(const Registry& d, std::string_view place, const std::string& event) {
    const PlaceRow* row = d.place.find(place);
    return row && std::find(row->event.begin(), row->event.end(), event) != row->event.end();
}

TEST(StoryReach, EveryQuestAndItsGoodsAreReachedInOneGame) {
    const Registry& d = data();
    for (auto [camp, other] : {std::pair{"ice", "fire"}, std::pair{"fire", "ice"}}) {
        Reach reach = reachAll(d, camp);
        std::ostringstream missed;
        for (const auto& [key, row] : d.event) {
            if (offeredAt(d, other, key)) continue;
            if (!reach.events.count(key)) missed << "event " << key << "\n";
            for (const RequireList* goods : {&row.want, &row.get}) {
                for (const Amount& entry : *goods) {
                    if (!d.isStateKey(entry.key) && !reach.items.count(entry.key))
                        missed << "item " << entry.key << " of " << key << "\n";
                }
            }
        }
        EXPECT_EQ(missed.str(), "") << "the game that joins " << camp << " cannot reach:";
    }
}

}  // namespace
}  // namespace staticData
