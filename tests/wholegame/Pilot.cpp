#include "wholegame/Pilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/playerController.h"
#include "app/controllers/quest/QuestFlows.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/controllers/screens/BusyScreen.h"
#include "app/controllers/screens/DeathScreens.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/FightScreen.h"
#include "app/controllers/screens/GameFlowDialogs.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/controllers/screens/WaitScreen.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Production.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/gameData/Science.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/Route.h"
#include "app/models/staticData/StaticData.h"
#include "app/views/Dialog/ContinueDialog.h"
#include "app/views/Dialog/RobberDialog.h"
#include "app/views/Place/SingleItem.h"
#include "engine/base/Random.h"

namespace wholegame {

namespace scr = ctr::screens;

namespace {

// Free bag slots a stash leaves for the finds of a day's work at the least, storing potions.
constexpr int kRoomForFinds = 4;

// Shots a bow keeps for a thief at home.
constexpr double kThiefShots = 10;
// Most clock slices one step may take before it counts as hung (a long fight is some hundreds).
constexpr int kSliceLimit = 20000;

bool isGear(const staticData::ItemRow& row) {
    return row.weaponType || row.equipType || row.durable;
}

}  // namespace

Pilot::Pilot(Hands& fingers)
    : hands(fingers),
      bagHands(fingers),
      workshopHands(fingers),
      homeHands(fingers),
      dungeonHands(fingers),
      worldHands(fingers) {}

mdl::GameSave& Pilot::save() const {
    return mdl::current();
}

const staticData::Registry& Pilot::data() const {
    return staticData::get();
}

double Pilot::bag(const std::string& key) const {
    double sum = 0;
    for (const mdl::ItemStack& stack : save().box["bag"].things) sum += stack.key == key ? stack.amount : 0;
    return sum;
}

double Pilot::held(const std::string& key) const {
    double sum = bag(key);
    auto bin = save().box.find("bigBox");
    if (bin != save().box.end()) {
        for (const mdl::ItemStack& stack : bin->second.things) sum += stack.key == key ? stack.amount : 0;
    }
    return sum;
}

double Pilot::state(const std::string& key) const {
    auto found = save().player.states.find(key);
    return found == save().player.states.end() ? 0 : found->second.amount;
}

double Pilot::stateMax(const std::string& key) const {
    auto found = save().player.states.find(key);
    return found == save().player.states.end() ? 100 : mdl::stateMax(found->second);
}

bool Pilot::learned(const std::string& science) const {
    auto table = save().box.find("scienceTable");
    return table != save().box.end() && table->second.learned.count(science) > 0;
}

bool Pilot::owns(const std::string& building) const {
    auto found = save().building.find(building);
    return found != save().building.end() && found->second.own.value_or(false);
}

bool Pilot::done(const std::string& eventKey) const {
    return save().event.things.count(eventKey) > 0;
}

bool Pilot::placeOpen(const std::string& place) const {
    const staticData::PlaceRow* row = data().place.find(place);
    return row && mdl::isPlaceOpen(save(), row->available);
}

int Pilot::freeSlots() const {
    const mdl::ItemBox& box = save().box["bag"];
    return box.size - static_cast<int>(box.things.size());
}

void Pilot::note(const std::string& what) {
    char clock[96];
    std::snprintf(clock, sizeof clock, "d%d %05.2f hp%.0f ps%.0f full%.0f moist%.0f san%.0f temp%.0f @%s ",
                  save().time.day, save().time.hour, state("hp"), state("ps"), state("full"), state("moist"),
                  state("san"), state("temp"), save().place.curCity.c_str());
    journal_.push_back(clock + what);
    if (journal_.size() > 40000) journal_.erase(journal_.begin(), journal_.begin() + 20000);
}

std::string Pilot::journalTail(std::size_t lines) const {
    std::string text;
    for (std::size_t i = journal_.size() > lines ? journal_.size() - lines : 0; i < journal_.size(); ++i)
        text += journal_[i] + "\n";
    return text;
}

void Pilot::fail(const std::string& what) {
    note("stopped: " + what);
    throw RunFailure(hands.report(what, "wholegame-day" + std::to_string(save().time.day) + "-" +
                                            std::to_string(++pictures_) + ".png"));
}

bool Pilot::answerQuestion() {
    auto* ask = openDialog<views::ContinueDialog>(scr::kContinueDialog);
    if (!ask || ask->isClosing()) return false;
    const bool no = declineDungeon_ && ask->key() == std::optional<std::string>("dungeon_desc");
    if (!hands.tapNamed(no ? "btnCancel" : "btnOK")) fail("a question shows no answer a finger can reach");
    advance(0.25);
    return true;
}

// The status bar's panels (the clock's, the temperature's, the gauges', the portrait's) are
// opened by no errand: one found open is noted with the touch before it and closed.
bool Pilot::closeStray() {
    static const std::array<const char*, 4> kPanels = {"Dialog.TimeDialog", "Dialog.TempDialog",
                                                       "Dialog.StatueDialog", "Dialog.ProfessionDialog"};
    mvc::View* top = hands.front();
    if (!top || top->isClosing() ||
        std::find(kPanels.begin(), kPanels.end(), top->getName()) == kPanels.end())
        return false;
    note("closing " + top->getName() + ", open after " + hands.lastAction);
    engine::ui::Widget* close = Hands::named(top->node(), "btnClose");
    if (!close) fail(top->getName() + " shows no close a finger can reach");
    hands.tap(*close);
    advance(0.25);
    return true;
}

// The thief waits at home with stolen goods: his panel's only way out is Fight.
bool Pilot::meetThief() {
    auto* robber = openDialog<views::RobberDialog>(scr::kRobberDialog);
    if (!robber || robber->isClosing()) return false;
    note("the thief at home");
    for (const char* button : {"btnFight", "btnOK", "btnClose"}) {
        if (auto* control = hands.find(button)) {
            hands.tap(*control);
            advance(0.25);
            return true;
        }
    }
    fail("the thief's panel shows nothing to touch");
}

void Pilot::settle() {
    for (int slice = 0; slice < kSliceLimit; ++slice) {
        if (save().isDead || hands.isOpen(scr::kDeathDialog)) fail("the hero died");
        if (hands.isOpen(scr::kWaitDialog) || hands.isOpen(scr::kChargeDialog)) {
            if (!hands.settle()) fail("the wait never ended");
            continue;
        }
        // A question comes first: the dialog under it (the loot asking before goods are left)
        // waits for its answer.
        if (answerQuestion()) continue;
        if (FightHands().dialog()) {
            tactics.fight();
            continue;
        }
        if (LootHands().dialog()) {
            takeLoot();
            continue;
        }
        if (meetThief()) continue;
        if (closeStray()) continue;
        if (ctr::player::isTravelling() ||
            (ctr::fight::controller() && ctr::fight::controller()->isFighting())) {
            advance(0.25);
            continue;
        }
        if (answerPages()) continue;
        // The closing dialogs leave the screen; then the step is over.
        advance(0.25);
        ++steps;
        return;
    }
    fail("a step never settled");
}

// Conversations started by the pilot's own talk() are answered there; a page left open here
// (a conversation nobody leads) is closed.
bool Pilot::answerPages() {
    QuestHands pages;
    if (!pages.page()) return false;
    pages.answer("close");
    advance(0.25);
    return true;
}

bool Pilot::readEnding() {
    if (!hands.isOpen(scr::kEndDialog)) return false;
    note("the ending story");
    for (int touch = 0; touch < 8 && hands.isOpen(scr::kEndDialog); ++touch) {
        // The first touch uncovers every line, the next asks whether the hero stays.
        hands.tapAt({540, 960}, "the ending story");
        advance(0.5);
        answerQuestion();
        advance(1);
    }
    return !hands.isOpen(scr::kEndDialog);
}

uint64_t pilotSeed(uint64_t fallback) {
    const char* chosen = std::getenv("WH_PILOT_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : fallback;
}

bool Pilot::takeLoot() {
    LootHands loot;
    if (!loot.dialog()) return true;
    if (loot.takeAll()) {
        advance(0.25);
        return true;
    }
    // The bag is full: what is worth least stays behind.
    loot.leave();
    // The dialog asks before the goods are lost: yes.
    advance(0.25);
    answerQuestion();
    return false;
}

std::optional<double> Pilot::routeHours(const std::string& place) const {
    const std::string from = data().place.contains(save().place.curCity) ? save().place.curCity : "home";
    if (from == place) return 0;
    std::optional<staticData::Route> route = staticData::getRoute(
        data(), from, place, [this](std::string_view key) { return placeOpen(std::string(key)); });
    if (!route) return std::nullopt;
    return route->time * ctr::player::travelFactor();
}

bool Pilot::travel(const std::string& place) {
    // Standing there with its screen shown (a place's screen reopens from its own marker).
    const bool there = save().place.curCity == place && save().place.curPos != "branch";
    // At the mouth (its question once declined), the way in is its place screen's row.
    if (place == "dunguen" && save().place.curCity == place && !declineDungeon_ &&
        save().place.curPos != "dungeon")
        return enterDungeon();
    if (there && (place == "home" || place == "dunguen" || hands.isOpen(ctr::player::kCityView))) return true;
    note("travel " + place);
    finish(worldHands, worldHands.travel(place));
    return save().place.curCity == place;
}

bool Pilot::enterDungeon() {
    // At the mouth: its place screen's first row is the way in once the scroll was given.
    mvc::View* city = hands.view(ctr::player::kCityView);
    views::SingleItem* way =
        city ? firstOf<views::SingleItem>(city->node(),
                                          [](views::SingleItem& row) { return row.type() == "dungeon"; })
             : nullptr;
    engine::Node* button = way ? way->ui("Btn") : nullptr;
    note("into the dungeon");
    if (button) {
        hands.tap(*button);
        settle();
    } else {
        // No screen of the mouth: its marker asks the question again, answered yes.
        finish(worldHands, worldHands.travel("dunguen"));
    }
    return save().place.curPos == "dungeon";
}

bool Pilot::visit(const std::string& place) {
    declineDungeon_ = true;
    const bool there = travel(place);
    declineDungeon_ = false;
    return there && hands.isOpen(ctr::player::kCityView);
}

bool Pilot::gather(const std::string& spot) {
    const double before = state("ps");
    const int64_t day = save().time.day;
    const double hour = save().time.hour;
    note("gather " + spot);
    finish(worldHands, worldHands.gather(spot));
    return before != state("ps") || day != save().time.day || hour != save().time.hour;
}

bool Pilot::scavenge() {
    const double hour = save().time.hour;
    const int day = save().time.day;
    note("scavenge");
    finish(worldHands, worldHands.scavenge());
    return hour != save().time.hour || day != save().time.day;
}

bool Pilot::fightHere() {
    const std::size_t before = save().memory.size();
    const double gold = bag("gold");
    note("fight");
    finish(worldHands, worldHands.fightHere());
    return bag("gold") > gold || save().memory.size() > before;
}

bool Pilot::talk(const std::string& eventKey) {
    const bool before = done(eventKey);
    const int64_t count = save().event.value[eventKey].count.value_or(0);
    note("talk " + eventKey);
    if (!worldHands.talk(eventKey)) {
        finish(worldHands, false);
        return false;
    }
    for (int page = 0; page < 60; ++page) {
        advance(0.05);
        QuestHands pages;
        std::string at;
        if (!pages.page(&at)) {
            if (FightHands().dialog() || LootHands().dialog() || hands.isOpen(scr::kWaitDialog)) {
                // The quest's fight, its loot or the camp's joining hours.
                if (FightHands().dialog()) tactics.fight();
                if (LootHands().dialog()) takeLoot();
                if (hands.isOpen(scr::kWaitDialog)) hands.settle();
                continue;
            }
            break;
        }
        std::string answer = "ok";
        const bool closing = at != scr::kQuestNormal;
        if (closing && !ctr::quest::checkQuest(eventKey)) answer = "close";
        if (at == scr::kQuestThiefDialog) answer = "fight";
        pages.answer(answer);
        if (answer == "close") break;
    }
    settle();
    worldHands.leave();
    return (!before && done(eventKey)) || save().event.value[eventKey].count.value_or(0) > count;
}

bool Pilot::build(const std::string& key) {
    note("build " + key);
    finish(homeHands, homeHands.build(key));
    return owns(key);
}

bool Pilot::learn(const std::string& science) {
    note("learn " + science);
    finish(homeHands, homeHands.learn(science));
    return learned(science);
}

void Pilot::upgrade(const std::string& chain) {
    note("upgrade " + chain);
    finish(homeHands, homeHands.upgrade(chain));
}

bool Pilot::make(const std::string& key, int quantity, ctr::player::Workshop workshop) {
    const double before = held(key);
    note("make " + key + " x" + std::to_string(quantity));
    finish(workshopHands, workshopHands.make(key, quantity, workshop));
    return held(key) > before;
}

bool Pilot::cook(const std::string& dish, const std::string& first, const std::string& second, int servings) {
    const double before = held(dish);
    note("cook " + dish + " x" + std::to_string(servings));
    finish(workshopHands, workshopHands.cook(dish, first, second, servings));
    return held(dish) > before;
}

bool Pilot::sleep(double hours) {
    const double hour = save().time.hour;
    // The bed's fire burns a wood an hour, more than the woods grow back: lit only in winter.
    const bool heated =
        learned("heatedBed") && held("wood") >= hours && save().time.season == "winter" && state("temp") < 0;
    armForTheThief();
    note("sleep " + std::to_string(hours));
    finish(homeHands, homeHands.sleep(hours, heated));
    return hour != save().time.hour;
}

void Pilot::armForTheThief() {
    if (save().place.curCity != "home") return;
    std::string blade;
    double best = 0;
    for (const char* box : {"bag", "bigBox"}) {
        for (const mdl::ItemStack& stack : save().box[box].things) {
            const staticData::ItemRow* row = data().item.find(stack.key);
            if (!row || !row->weaponType) continue;
            if (*row->weaponType != "melee") continue;
            // A blade in the bag: armed (arrows may run out in the fight).
            if (std::string(box) == "bag") return;
            if (row->damage.value_or(0) > best) {
                best = row->damage.value_or(0);
                blade = stack.key;
            }
        }
    }
    if (!blade.empty() && freeSlots() > 0) {
        fetch(blade);
        return;
    }
    // No blade to carry: the bow's ammunition out of the bin, so the bow keeps striking.
    for (const mdl::ItemStack& stack : save().box["bag"].things) {
        const staticData::ItemRow* row = data().item.find(stack.key);
        if (row && row->weaponType && row->bullet && bag(*row->bullet) < kThiefShots &&
            held(*row->bullet) > bag(*row->bullet)) {
            fetch(*row->bullet);
            return;
        }
    }
}

bool Pilot::use(const std::string& key) {
    const mdl::ItemBox& box = save().box["bag"];
    for (std::size_t pos = 0; pos < box.things.size(); ++pos) {
        if (box.things[pos].key != key) continue;
        const mdl::ItemBox before = box;
        note("use " + key);
        finish(bagHands, bagHands.use(static_cast<int>(pos) + 1));
        return !(save().box["bag"] == before);
    }
    return false;
}

void Pilot::stash() {
    if (save().place.curCity != "home" || !owns("bigBox")) return;
    // The bag's science and the skill books are learned, not kept.
    // A book is refused until the ancestor totem stands: it is tried once.
    std::set<std::string> tried;
    for (bool used = true; used;) {
        used = false;
        for (const mdl::ItemStack& stack : save().box["bag"].things) {
            const staticData::ItemRow* row = data().item.find(stack.key);
            const std::string type = row && row->type ? *row->type : "";
            if ((type != "shopscience" && type != "special") || tried.count(stack.key)) continue;
            const std::string key = stack.key;
            tried.insert(key);
            use(key);
            used = true;
            break;
        }
    }
    // One blade goes out, the best: spare ones, armour not worn, torches and gems would fill
    // the bag until a fight's meat is left behind.
    std::string blade;
    double best = -1;
    for (const mdl::ItemStack& stack : save().box["bag"].things) {
        const staticData::ItemRow* row = data().item.find(stack.key);
        if (row && row->weaponType == std::string("melee") && row->damage.value_or(0) > best) {
            best = row->damage.value_or(0);
            blade = stack.key;
        }
    }
    // A better blade stored in the bin goes out instead (the bag's one is stored below).
    for (const mdl::ItemStack& stack : save().box["bigBox"].things) {
        const staticData::ItemRow* row = data().item.find(stack.key);
        if (row && row->weaponType == std::string("melee") && row->damage.value_or(0) > best &&
            freeSlots() > 0) {
            best = row->damage.value_or(0);
            blade = stack.key;
        }
    }
    if (!blade.empty() && bag(blade) <= 0) fetch(blade);
    std::vector<int> stored;
    for (std::size_t pos = save().box["bag"].things.size(); pos > 0; --pos) {
        const mdl::ItemStack& stack = save().box["bag"].things[pos - 1];
        const staticData::ItemRow* row = data().item.find(stack.key);
        const std::string type = row && row->type ? *row->type : "";
        const bool spareGear = row && isGear(*row) && type != "tool" &&
                               (row->weaponType ? *row->weaponType == "melee" && stack.key != blade : true);
        const bool kept = type == "tool" ? stack.key.find("torch") == std::string::npos
                                         : type == "bullet" || stack.key == "gold" || stack.key == "scroll";
        // Potions laid in for the dungeon are stored when they crowd out the day's finds.
        const bool crowding = type == "poizon" && freeSlots() < kRoomForFinds;
        if (!row || (isGear(*row) && !spareGear) || (row->effect && !crowding) || kept) continue;
        stored.push_back(static_cast<int>(pos));
    }
    store(stored);
}

void Pilot::store(const std::vector<int>& positions) {
    if (positions.empty() || save().place.curCity != "home") return;
    note("store " + std::to_string(positions.size()) + " stacks");
    // A stack the full bin has no room for stays in the bag, as the bin shows it.
    if (!bagHands.moveAll("bag", "bigBox", positions)) note("  " + bagHands.why);
    settle();
    bagHands.leave();
}

void Pilot::wear(const std::string& key) {
    if (save().equip.count(key)) return;
    if (bag(key) <= 0) fetch(key);
    note("wear " + key);
    finish(bagHands, bagHands.wear(key));
}

bool Pilot::drawWater(int pos) {
    const double before = bag("water");
    note("draw water");
    finish(homeHands, homeHands.takeFromWell(pos, 1));
    return bag("water") > before;
}

void Pilot::shower() {
    note("shower");
    finish(homeHands, homeHands.shower());
}

bool Pilot::relieve() {
    const double before = held("shit");
    note("relieve");
    finish(homeHands, homeHands.toilet());
    return held("shit") > before;
}

void Pilot::takeOff(const std::string& key) {
    note("take off " + key);
    finish(bagHands, bagHands.takeOff(key));
}

void Pilot::fetch(const std::string& key) {
    if (save().place.curCity != "home") return;
    const mdl::ItemBox& bin = save().box["bigBox"];
    for (std::size_t pos = 0; pos < bin.things.size(); ++pos) {
        if (bin.things[pos].key == key) {
            note("fetch " + key);
            finish(bagHands, bagHands.move("bigBox", "bag", static_cast<int>(pos) + 1));
            return;
        }
    }
}

int Pilot::collectReady(const std::string& building) {
    if (save().place.curCity != "home") return 0;
    auto found = save().building.find(building);
    if (found == save().building.end() || !found->second.list) return 0;
    std::vector<int> ready;
    for (const auto& [pos, slot] : *found->second.list) {
        if (slot.over) ready.push_back(pos);
    }
    int taken = 0;
    for (int pos : ready) {
        note("collect " + building + " slot " + std::to_string(pos));
        finish(homeHands, homeHands.collect(building, pos));
        taken += mdl::getProductItem(save(), building, pos) ? 0 : 1;
    }
    return taken;
}

bool Pilot::brew(const std::string& row) {
    auto slots = [this] {
        auto found = save().building.find("alco");
        return found == save().building.end() || !found->second.list ? std::size_t{0}
                                                                     : found->second.list->size();
    };
    const std::size_t before = slots();
    note("brew " + row);
    finish(homeHands, homeHands.brew(row));
    return slots() > before;
}

}  // namespace wholegame
