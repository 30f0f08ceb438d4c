/*
 * Builds the map's markers from the save and reveals newly open places in a coroutine that
 * outlasts the call starting it. A marker drawn by refresh is stored at once, while a revealed one
 * waits in pending_ until its second step, so getPlaceNode does not find it before then. Starting
 * a pass locks the map, and a pass that reaches its end unlocks it and informs the guide. The day
 * part is worked out from the save's hour and sets how often the frame update adds an eye.
 */
#include "app/views/Place/PlaceMap.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/guide/Guide.h"
#include "app/controllers/player/Milestones.h"
#include "app/controllers/player/Time.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Clock.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/async.h"
#include "app/views/Place/PlaceEye.h"
#include "app/views/Place/PlaceMe.h"
#include "app/views/Place/PlacePoint.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr const char* kWarningDialog = "Dialog.WarningDialog";
// The map's frame in the scroll view's container: its scale, its place and the container's size.
constexpr float kScale = 1.5f;
constexpr engine::Vec2 kOffset{-300, 10};
constexpr engine::Size kInner{2280, 1620};
// Seconds of an animated scroll, and of each wait of a reveal.
constexpr double kScrollSeconds = 1;
constexpr double kRevealWait = 1;

engine::Vec2 positionOf(const std::string& key) {
    const staticData::PlaceRow* place = staticData::get().place.find(key);
    if (!place || !place->position) return {};
    return {static_cast<float>(place->position->x), static_cast<float>(place->position->y)};
}

// The open places the map may show, and whether every place of the table is among them.
mdl::ValidList<staticData::PlaceRow> openPlaces() {
    // completeAllPlacesOpen runs before the list is read, so callers get it as a side effect even
    // when they drop the list.
    const staticData::Registry& data = staticData::get();
    ctr::player::completeAllPlacesOpen();
    return mdl::getPlaceValidList(mdl::current(), data.place);
}

bool isCreated(const std::string& key) {
    const mdl::GameSave& save = mdl::current();
    auto state = save.place.places.find(key);
    return state != save.place.places.end() && state->second.created.value_or(false);
}

// One reveal pass. It works on the map only while the map is shown: a pass whose map went
// (another main view came) stops at its next step, and the places it had not reached yet are
// revealed on the map's next visit.
async::Flow revealPass(std::weak_ptr<engine::Node> alive, PlaceMap* map, std::vector<std::string> order) {
    // Each newly revealed place takes two waits of 1 s, one after the scroll and one after its
    // marker appears, so three places take about 6 s. The map is a raw pointer, so alive must be
    // checked again after every wait before it is touched.
    for (const std::string& key : order) {
        if (!alive.lock()) co_return;
        if (!ctr::player::revealPlace(key)) continue;
        map->scrollto(key, false);
        co_await async::delay(kRevealWait);
        if (!alive.lock()) co_return;
        map->revealMarker(key);
        co_await async::delay(kRevealWait);
        if (!alive.lock()) co_return;
        map->storeMarker(key);
    }
    if (!alive.lock()) co_return;
    map->setLock(false);
    ctr::guide::onEnterView(PlaceMap::kScreen, *map);
}

}  // namespace

engine::Vec2 PlaceMap::scrollFraction(engine::Vec2 point, engine::Size visible) {
    const auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float spanX = kInner.width - visible.width;
    const float spanY = kInner.height - visible.height;
    const float px = spanX > 0 ? (point.x * kScale + kOffset.x - visible.width / 2) / spanX : 0;
    const float py = spanY > 0 ? 1 - (point.y * kScale + kOffset.y - visible.height / 2) / spanY : 0;
    return {clamp01(px), clamp01(py)};
}

void PlaceMap::onCreate() {
    addEvent(event::onGoto, &PlaceMap::onGoto);
    addEvent(event::onPlayerData, &PlaceMap::onPlayerData);
    addEvent(event::onRefreshPlaceMap, &PlaceMap::onRefreshPlaceMap);
    addEvent(event::onSound, &PlaceMap::onSound);
    addEvent(event::onFullDialog, &PlaceMap::onFullDialog);
    // Eyes keep coming for the view's whole life, hidden or not.
    scheduleUpdate([this](float seconds) { spawnEyes(seconds); });
}

void PlaceMap::onEnterView() {
    // The map fills the main area it was put in.
    if (engine::Node* area = parent()) {
        // The size is set and laid out before refresh runs, because scrollto measures the scroll
        // view to centre a place.
        setContentSize(area->contentSize());
        doLayout();
    }
    placeNode_.clear();
    if (ctr::player::firstMapVisit())
        if (auto* host = ctr::screens::host()) host->showDialog(kWarningDialog);
    if (!laidOut_) {
        laidOut_ = true;
        onEnterLayout();
    }
}

void PlaceMap::onEnterLayout() {
    refresh();
    updateDayPart();
}

std::string PlaceMap::city() const {
    const std::string& cur = mdl::current().place.curCity;
    return staticData::get().place.contains(cur) ? cur : "home";
}

// Creates the marker and adds it to the ground but does not store it; the caller chooses between
// placeNode_ and pending_. Null when the marker or the ground layer is missing.
std::shared_ptr<PlacePoint> PlaceMap::makeMarker(const std::string& key) {
    auto marker = key == "dunguen"
                      ? getApp().createViewAs<PlacePoint>(PlacePoint::kScreen, PlacePoint::kDungeonLayout)
                      : getApp().createViewAs<PlacePoint>(PlacePoint::kScreen);
    engine::Node* ground = ui("Ground");
    if (!marker || !ground) return nullptr;
    marker->setKey(key);
    const engine::Vec2 at = positionOf(key);
    marker->setPosition(at);
    ground->addChild(marker);
    return marker;
}

void PlaceMap::revealMarker(const std::string& key) {
    if (auto marker = makeMarker(key)) {
        marker->play("create");
        pending_[key] = marker;
    }
}

// A key missing from pending_ is ignored, which happens when refresh cleared the map between the
// two steps of a reveal.
void PlaceMap::storeMarker(const std::string& key) {
    auto found = pending_.find(key);
    if (found == pending_.end()) return;
    placeNode_[key] = found->second;
    pending_.erase(found);
}

void PlaceMap::refresh() {
    const std::string here = city();
    const auto open = openPlaces();
    if (engine::Node* ground = ui("Ground")) ground->removeAllChildren();
    placeNode_.clear();
    pending_.clear();
    for (const std::string& key : staticData::get().sortOf("PLACE")) {
        // An open place that has not been created yet is skipped here and left to the reveal
        // started at the end of refresh.
        if (!open.contains(key) || !isCreated(key)) continue;
        if (auto marker = makeMarker(key)) {
            placeNode_[key] = marker;
            marker->play("idle");
        }
    }
    scrollto(here, true);
    // The player's marker is made once and lives on Top, so clearing the ground does not remove
    // it; later calls just move it.
    if (!me_) {
        me_ = getApp().createViewAs<PlaceMe>(PlaceMe::kScreen);
        if (engine::Node* top = ui("Top"); me_ && top) top->addChild(me_);
    }
    if (me_) me_->setPoint(positionOf(here));
    onRefreshPlaceMap();
}

void PlaceMap::onRefreshPlaceMap() {
    // Called for its side effect; the list itself is not needed here.
    openPlaces();
    setLock(true);
    std::weak_ptr<engine::Node> alive = nodePtr();
    std::vector<std::string> order = staticData::get().sortOf("PLACE");
    // The lambda passes its captures by value to revealPass, whose coroutine frame then keeps its
    // own copies of alive and order across the waits.
    async::create([alive, this, order]() { return revealPass(alive, this, order); });
}

void PlaceMap::setLock(bool locked) {
    locked_ = locked;
    // The two layers take touches in turn: while locked, Top accepts them and the scroll view does
    // not.
    if (auto* scroll = ui<engine::ui::ScrollView>("ScrollView")) scroll->setTouchEnabled(!locked);
    if (auto* top = ui<engine::ui::Widget>("Top")) top->setTouchEnabled(locked);
}

void PlaceMap::scrollto(const std::string& key, bool now) {
    auto* scroll = ui<engine::ui::ScrollView>("ScrollView");
    if (!scroll) return;
    const engine::Vec2 fraction = scrollFraction(positionOf(key), scroll->contentSize());
    scroll->scrollToPercentBothDirection({fraction.x * 100, fraction.y * 100}, now ? 0 : kScrollSeconds,
                                         true);
}

void PlaceMap::gotoPlace(const std::string& key) {
    if (me_) me_->moveTo(positionOf(key));
    scrollto(key, false);
}

// The map keeps ownership of the marker, so the pointer must not be held across a refresh.
engine::Node* PlaceMap::getPlaceNode(const std::string& key) {
    auto found = placeNode_.find(key);
    return found == placeNode_.end() ? nullptr : found->second.get();
}

void PlaceMap::onTestPosition(engine::Node* sender, std::optional<int>, const std::string*) {
    auto* layer = dynamic_cast<engine::ui::Widget*>(sender);
    if (layer) {
        const engine::Vec2 at = layer->convertToNodeSpace(layer->touchEndPosition());
        engine::log::info("map position " + std::to_string(std::lround(at.x)) + ", " +
                          std::to_string(std::lround(at.y)));
    }
    onRefreshPlaceMap();
}

void PlaceMap::updateDayPart() {
    const double hour = mdl::current().time.hour;
    const int part = mdl::isInEvening(hour) ? 1 : mdl::isInNight(hour) ? 2 : 0;
    static constexpr const char* kTransitions[] = {"today", "toevening", "tonight"};
    static constexpr const char* kSteady[] = {"day", "evening", "night"};
    // A transition needs a known previous part that differs: from 0 to 1 plays "toevening", while
    // the first update in the evening, with time_ at -1, plays "evening". time_ is overwritten
    // last because this line still needs the old value.
    play(time_ >= 0 && time_ != part ? kTransitions[part] : kSteady[part]);
    eye_ = part == 0 ? -1 : part == 1 ? kEveningEyes : kNightEyes;
    time_ = part;
}

// Adds up frame times and makes at most one eye per call, dropping any surplus time. With frames
// of 0.25 s, the evening's 0.4 s is passed on every second frame and the night's 0.2 s on every
// frame. While no eyes are due the timer stands still.
void PlaceMap::spawnEyes(float seconds) {
    if (eye_ > 0) spawnTimer_ += seconds;
    if (eye_ <= 0 || spawnTimer_ <= eye_) return;
    spawnTimer_ = 0;
    engine::Node* layer = ui("NightLay");
    auto eye = layer ? getApp().createViewAs<PlaceEye>(PlaceEye::kScreen) : nullptr;
    if (!eye) return;
    engine::Random& random = engine::random();
    const auto x = static_cast<float>(random.between(50, 1920));
    const auto y = static_cast<float>(random.between(50, 1080));
    eye->setPosition({x, y});
    // The scale starts at 0.5 and grows by half the random value, so a draw of 0.5 gives 0.75.
    eye->setScale(static_cast<float>(0.5 + random.real() / 2));
    layer->addChild(eye);
}

void PlaceMap::onSound() {
    ctr::player::checkPlaceSound();
}

void PlaceMap::onFullDialog(bool full) {
    setVisible(!full);
    ctr::player::checkPlaceSound();
}

}  // namespace views
