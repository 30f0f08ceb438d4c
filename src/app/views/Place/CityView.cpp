/*
 * Shows the current city: its rows, its sound and its title, all looked up by the save's curCity.
 * Entering sizes the screen, builds the rows, starts the sound and then draws the title; leaving
 * stops the sound. Building the rows also reports the place to the achievements, and closing logs
 * the city and dispatches the refresh of the place map.
 */
#include "app/views/Place/CityView.h"

#include <cmath>

#include "app/controllers/player/Milestones.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Place/CityRows.h"
#include "app/views/Place/SingleItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

audio::Seconds secondsOf(const staticData::SoundDelay& delay) {
    // Equal bounds are passed on unrounded; a real range is rounded to whole seconds, 1.4 to 3.6
    // becoming 1 to 4.
    if (delay.min == delay.max) return audio::Seconds(delay.min);
    return audio::Seconds::between(static_cast<int64_t>(std::lround(delay.min)),
                                   static_cast<int64_t>(std::lround(delay.max)));
}

// The sound record of a place's design row, as the audio service plays it.
audio::SoundInfo soundOf(const staticData::SoundInfo& design) {
    audio::SoundInfo sound;
    sound.name = design.name;
    sound.delay = secondsOf(design.delay);
    sound.loop = design.loop;
    sound.loopdelay = secondsOf(design.loopdelay);
    return sound;
}

}  // namespace

void CityView::onCreate() {
    addEvent(event::onBuildData, &CityView::onBuildData);
}

void CityView::onEnterView() {
    // The backdrop covers the layer it opens in, and the body is centred in it.
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        // Comes after the size is set, so that the layout works from the new size.
        doLayout();
    }
    buildRows();
    const staticData::PlaceRow* place = staticData::get().place.find(mdl::current().place.curCity);
    if (place && place->sound) {
        // Kept so that leaving stops the very record that was started.
        sound_ = audio::SoundRef(soundOf(*place->sound));
        audio::playInfo(*sound_);
    }
    drawTitle();
    if (auto* list = ui<engine::ui::ListView>("List")) list->setScrollBarEnabled(false);
}

void CityView::onExitView() {
    if (sound_) audio::stopInfo(*sound_);
    // Emptied so that a later exit without a new sound stops nothing.
    sound_.reset();
}

void CityView::drawTitle() {
    const staticData::PlaceRow* place = staticData::get().place.find(mdl::current().place.curCity);
    // The key itself stands in for a place that is unknown or has no name.
    lang::setText(ui("Text_13"),
                  place && place->name ? lang::get(*place->name) : mdl::current().place.curCity);
    showKeyIcon(ui("PlaceIcon"), "places", mdl::current().place.curCity);
}

void CityView::buildRows() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    list->removeAllItems();
    // One copy of the key serves both the rows and the achievements below.
    const std::string place = mdl::current().place.curCity;
    const std::vector<CityRow> rows = cityRows(mdl::current(), place);
    bool peopleListed = false;
    for (const CityRow& row : rows) {
        auto item = getApp().createViewAs<SingleItem>(SingleItem::kScreen);
        if (!item) continue;
        if (row.type == "away") {
            item->ShowInfo();
        } else {
            item->setKey(row.type, row.key);
        }
        // The away line counts as people too; a place with neither, such as the market, reports
        // false.
        peopleListed = peopleListed || row.type == "event" || row.type == "away";
        list->pushBackCustomItem(item);
    }
    ctr::player::completePlaceAchievements(place, peopleListed);
}

void CityView::onClose() {
    ctr::statistics::onEvent("CityView:onClose_" + mdl::current().place.curCity);
    event::dispatch(event::onRefreshPlaceMap);
}

}  // namespace views
