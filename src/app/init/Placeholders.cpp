#include "app/init/Placeholders.h"

#include <string>

#include "app/views/Common/Placeholder.h"

namespace app {

namespace {

// Screens opened in play whose real view is still to come. One name per line:
// whoever builds a screen registers it in Screens.cpp and deletes its line here.
constexpr const char* kNotBuilt[] = {
    "Place.PlaceMap",
    "Place.Dungeon",
    "Place.CityView",
    "Memory.MemoryView",
    "Success.SuccessView",
    "Setting.SettingView",
    "Setting.Language",
    "Ranking.RankingView",
    "Debug.DebugView",
    "Alchemy.AlchemyView",
    "Alco.AlcoView",
    "Cook.CookView",
    "Crop.CropView",
    "Magic.MagicView",
    "Make.MakeView",
    "Science.ScienceView",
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
    "Dialog.DeathDialog",
    "Dialog.RobberDialog",
    "Dialog.FightDialog",
    "Dialog.VictoryDialog",
    "Dialog.KaiCaiDialog",
    "Dialog.ShiHuangDialog",
    "Dialog.JumpDungeonDialog",
    "Dialog.PlaceDescDialog",
    "Dialog.HomeDescDialog",
    "Dialog.CompleteDialog",
    "Dialog.CookDialog",
    "Dialog.QuestNormal",
    "Dialog.QuestNormalDialog",
    "Dialog.QuestNeedItemDialog",
    "Dialog.QuestGiveDialog",
    "Dialog.QuestNeedGiveDialog",
    "Dialog.QuestCampDialog",
    "Dialog.QuestThiefDialog",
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
