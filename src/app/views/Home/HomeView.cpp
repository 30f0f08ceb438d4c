/*
 * Shows the homestead while the player is home and leads out to the map. Entering scales the
 * building layer, fills it with tiles once, starts the music and runs the evaluation check;
 * leaving stops the music. Tiles sit inside the scaled layer, so their table positions need no
 * conversion. Departure switches the main view first, then completes the first departure and
 * prints a random hint.
 */
#include "app/views/Home/HomeView.h"

#include <random>

#include "app/controllers/player/Milestones.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "app/views/Home/HomeItem.h"
#include "app/views/Home/UiText.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// Starting and stopping the music both go by this name, so they must share it.
constexpr const char* kMusic = "main";

// The hints' own draws. The game's shared generator is left alone: seeding it again from the
// clock on every departure would repeat its draws for two departures within one second.
double tipDraw() {
    static std::mt19937_64 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

std::string HomeView::tipLine(double draw) {
    const std::vector<lang::LangText>& tips = staticData::get().tips;
    if (tips.empty()) return {};
    auto index = static_cast<std::size_t>(draw * static_cast<double>(tips.size()));
    // With 5 tips, a draw of 0.5 gives 2.5, cut to index 2; a draw of 1.0 would give 5, past the
    // end, and is held at 4.
    if (index >= tips.size()) index = tips.size() - 1;
    return uiText("tip") + lang::get(tips[index]);
}

void HomeView::onCreate() {
    addEvent(event::onSound, &HomeView::onSound);
}

void HomeView::onEnterView() {
    fitToArea();
    buildTiles();
    playMusic();
    ctr::player::checkEvaluate();
}

void HomeView::onExitView() {
    audio::stopInfo(kMusic);
}

void HomeView::fitToArea() {
    engine::Node* layer = ui("Build");
    engine::Node* area = parent();
    // A layer of zero height is left unscaled, as it would divide by zero; an area 1200 high over
    // a layer 1000 high gives a scale of 1.2.
    if (!layer || !area || layer->contentSize().height <= 0) return;
    layer->setScale(area->contentSize().height / layer->contentSize().height);
}

void HomeView::buildTiles() {
    engine::Node* layer = ui("Build");
    if (tilesBuilt_ || !layer) return;
    // Set only once the layer is found, so an entry without it can try again, while later entries
    // add no second set of tiles.
    tilesBuilt_ = true;
    const staticData::Registry& data = staticData::get();
    for (const std::string& key : data.sortOf("BUILDING")) {
        const staticData::BuildingRow* row = data.building.find(key);
        if (key == "build" || !row || !row->node) continue;
        auto tile = getApp().createViewAs<HomeItem>(HomeItem::kScreen, *row->node);
        if (!tile) continue;
        tile->setBuildType(key);
        if (row->position)
            tile->setPosition({static_cast<float>(row->position->x), static_cast<float>(row->position->y)});
        layer->addChild(tile);
    }
}

void HomeView::playMusic() {
    audio::SoundInfo music;
    music.name = kMusic;
    music.loop = 0;
    audio::playInfo(std::move(music));
}

void HomeView::onGo() {
    ctr::statistics::onEvent("leaveHome");
    // The world map replaces this screen here; the callback keeps it alive until it returns.
    ctr::player::enterView(ctr::player::kPlaceMap);
    ctr::player::completeFirstDeparture();
    const std::string line = tipLine(tipDraw());
    if (!line.empty()) ctr::player::print(line);
}

void HomeView::onEquipShow() {
    if (auto* host = ctr::screens::host()) host->showDialog("Equip.EquipView");
}

void HomeView::onMemory() {
    if (auto* host = ctr::screens::host()) host->showTopDialog("Memory.MemoryView");
}

void HomeView::onDebug() {
    ctr::player::enterView("Debug.DebugView");
}

}  // namespace views
