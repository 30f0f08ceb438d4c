#pragma once
// Every screen of the game: the view class serving each module name below the
// views roots ("app.views.Dialog.ContinueDialog", "app.scenes.CoverScene").

#include "packages/mvc/ViewRegistry.h"

namespace app {

// The home screen, its tiles, the build list and the building dialogs (tests of the home stage
// register these alone).
void addHomeScreens(mvc::ViewRegistry& registry);
// the beds, toilet, well, traps, the wait overlay, the information dialogs, the first-map warning and the opening story.
void addLivingScreens(mvc::ViewRegistry& registry);
// the world map, the place screen, gathering, scavenging and the travel confirmations.
void addWorldScreens(mvc::ViewRegistry& registry);
// the dungeon view, the rope jump, the fight, loot, death and robber dialogs.
void addFightScreens(mvc::ViewRegistry& registry);
// the quest pages and the journal.
void addQuestScreens(mvc::ViewRegistry& registry);
// the fire pit, the recipe screens, the mural, the farm, the wine barrel and their confirms.
void addProductionScreens(mvc::ViewRegistry& registry);
// the achievements, ranking, settings, language picker and developer panel.
void addAchievementScreens(mvc::ViewRegistry& registry);
// The registry the application creates its screens from.
mvc::ViewRegistry screens();

}  // namespace app
