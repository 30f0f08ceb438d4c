#include "app/init/Placeholders.h"

#include <string>

#include "app/views/Common/Placeholder.h"

namespace app {

namespace {

// Screens opened in play whose real view is still to come. One name per line:
// whoever builds a screen registers it in Screens.cpp and deletes its line here.
constexpr const char* kNotBuilt[] = {
    // Living facilities and time.
    // World map and places.
    // Dungeon and fights.
    // Quests and journal.
    // Production.
    // Achievements, ranking, settings, developer panel.
    "Success.SuccessView",
    "Setting.SettingView",
    "Setting.Language",
    "Ranking.RankingView",
    "Debug.DebugView",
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
