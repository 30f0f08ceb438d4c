#include "app/init/Placeholders.h"

#include <string>

#include "app/views/Common/Placeholder.h"

namespace app {

namespace {

// Screens opened in play whose real view is still to come. One name per line:
// whoever builds a screen registers it in Screens.cpp and deletes its line here.
constexpr const char* kNotBuilt[] = {
    // Living facilities and time.
    "Sleep.SleepView",
    "Sleep.SleepView_Need",
    "Toilet.ToiletView",
    "Trap.TrapView",
    "Well.WellBoxView",
    "Dialog.WaitDialog",
    "Dialog.TimeDialog",
    "Dialog.StatueDialog",
    "Dialog.TempDialog",
    "Dialog.DaiRuDialog",
    "Dialog.WarningDialog",
    // World map and places.
    "Place.PlaceMap",
    "Place.CityView",
    "Dialog.KaiCaiDialog",
    "Dialog.ShiHuangDialog",
    "Dialog.PlaceDescDialog",
    "Dialog.HomeDescDialog",
    // Dungeon and fights.
    "Place.Dungeon",
    "Dialog.JumpDungeonDialog",
    "Dialog.FightDialog",
    "Dialog.VictoryDialog",
    "Dialog.DeathDialog",
    "Dialog.RobberDialog",
    // Quests and journal.
    "Dialog.QuestNormal",
    "Dialog.QuestNormalDialog",
    "Dialog.QuestNeedItemDialog",
    "Dialog.QuestGiveDialog",
    "Dialog.QuestNeedGiveDialog",
    "Dialog.QuestCampDialog",
    "Dialog.QuestThiefDialog",
    "Memory.MemoryView",
    // Production.
    "Cook.CookView",
    "Dialog.CookDialog",
    "Dialog.CompleteDialog",
    "Make.MakeView",
    "Magic.MagicView",
    "Alchemy.AlchemyView",
    "Science.ScienceView",
    "Crop.CropView",
    "Alco.AlcoView",
    // Achievements, ranking, settings, developer panel.
};

}  // namespace

void addPlaceholders(mvc::ViewRegistry& registry) {
    for (const char* screen : kNotBuilt) {
        const std::string module = std::string("app.views.") + screen;
        // A screen built meanwhile wins over a line left behind.
        if (!registry.find(module)) registry.addFactory(module, &mvc::constructView<views::Placeholder>);
    }
}

}  // namespace app
