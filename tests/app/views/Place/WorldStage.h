#pragma once
// A stage for the world map, the place screen and their dialogs: the home stage (the game
// driver with its fake confirmations, wait overlay, bag panel and barter, the layouts of res/)
// with the real world screens and the widgets they embed, the badges' and quest marks' rules installed, and
// the world map placed in the main area beside the home screen.

#include <string>

#include "packages/mvc/ViewRegistry.h"
#include "support/screens/HomeStage.h"

namespace views {
class PlaceMap;
}

namespace world_test {

class WorldStage : public home_test::HomeStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // The world map shown now; null when another main view is shown.
    views::PlaceMap* map() const;
    // Puts the player at a place with its screen open, as an arrival does.
    void arriveAt(const std::string& place);
    // The toast text of a MESSAGE key in the current language.
    static std::string message(const std::string& key);
};

// The world screens, the widgets they embed and the home screens, in front of the driver's fakes.
void registerWorldScreens(mvc::ViewRegistry& registry);

}  // namespace world_test
