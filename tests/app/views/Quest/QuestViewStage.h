#pragma once
// A started game whose quest pages and journal are the real screens on the
// shipped layouts and data (the rest are the game driver's stand-ins), with the
// quest fights ended as the test says. Taps go through the input dispatcher.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomNodes/RichText.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/quest/Talk.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/core/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "packages/mvc/ViewRegistry.h"
#include "support/ViewStage.h"
#include "support/game/GameDriver.h"
#include "support/game/QuestStage.h"

namespace quest_view_test {

// Seconds of a page's 12-frame fade, and one frame more.
inline constexpr double kFade = 0.2 + 1.0 / 60;

// The real quest pages and journal in front of the driver's stand-ins, and the shared widgets they embed.
void registerQuestScreens(mvc::ViewRegistry& registry);

class QuestViewStage : public testing_support::ViewStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // The open dialog of a screen as T, or null.
    template <class T = mvc::View>
    T* open(const std::string& screen) const {
        return game->dialog<T>(screen);
    }
    // A tap on the named node of the open dialog of a screen; fails the test when either is missing.
    void tapOn(const std::string& screen, const std::string& node);
    // The string a label, button title or rich text of a view shows.
    static std::string shown(const mvc::View& view, const std::string& node);
    // The interface text of a key in the current language.
    static std::string ui(const char* key) { return staticData::ui().get(key, lang::current()); }
    // Puts items into a box of the save and tells the screens.
    void give(const std::string& box, const std::string& key, double amount);
    // Fills every free bag slot with a stone of its own.
    void fillBag();
    // The amount of a key in the bag's first stack.
    double bagAmount(const std::string& key) const;
    // Marks the events completed and visited, as a played game would have them.
    void completeEvents(const std::vector<std::string>& keys);
    // Switches the language (dispatches `onLanguage`).
    static void setLanguage(const std::string& code);

    std::unique_ptr<game_support::GameDriver> game;
    std::shared_ptr<quest_test::FightStub> fights = std::make_shared<quest_test::FightStub>();
};

}  // namespace quest_view_test
