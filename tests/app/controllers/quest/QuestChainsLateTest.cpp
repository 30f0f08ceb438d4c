// The people of the winter, the tribes' camps, the late world and the dungeon's
// approach, each chain played through the quest controller from its first talk
// to its last reward. Only what the chain cannot give itself is laid in the bag:
// a letter or a pearl carried from one person to the next must come from the
// step before, or the chain is broken for the player too.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/controllers/quest/QuestFlows.h"
#include "app/models/gameData/ValidLists.h"
#include "support/game/QuestStage.h"

namespace quest_test {
namespace {

// One person to talk to, at the place that offers the event.
struct Step {
    const char* place;
    const char* key;
};

struct Chain {
    const char* name;
    const char* camp;  // the tribe camp joined first, or null
    std::vector<Step> steps;
};

// The events of a place that the place screen would offer now.
std::vector<std::string> offered(const mdl::GameSave& save, const char* place) {
    const staticData::PlaceRow* row = staticData::get().place.find(place);
    if (!row) return {};
    return mdl::getEventValidList(save, row->event, place);
}

bool isOffered(const mdl::GameSave& save, const Step& step) {
    auto open = offered(save, step.place);
    return std::find(open.begin(), open.end(), step.key) != open.end();
}

class QuestChainsLate : public QuestStage, public ::testing::WithParamInterface<Chain> {
protected:
    const staticData::EventRow& row(const Step& step) const {
        const staticData::EventRow* found = staticData::get().event.find(step.key);
        EXPECT_NE(found, nullptr) << step.key;
        return *found;
    }
    bool inChain(const std::string& key) const {
        for (const Step& step : GetParam().steps)
            if (key == step.key) return true;
        return false;
    }
    // The gates the chain starts from (the camp joined, the events before its first
    // person) are done; nothing of the chain itself is.
    void openGates() {
        mdl::GameSave& save = game.save();
        if (const char* camp = GetParam().camp) {
            save.camp.choice = camp;
            save.camp.picked = true;
        }
        for (const Step& step : GetParam().steps) {
            const auto& prerequisite = row(step).event;
            if (prerequisite && !inChain(*prerequisite)) save.event.things.insert(*prerequisite);
        }
    }
    // Lays in the bag what the step wants and no earlier step of the chain gives.
    void layIn(const Step& step, const std::set<std::string>& carried) {
        for (const staticData::Amount& want : row(step).want) {
            if (!carried.count(want.key)) mdl::addItem(game.save(), "bag", want.key, want.amount);
        }
    }
    // Talks the conversation through, as a player who agrees to every page.
    void talkThrough(const Step& step) {
        ctr::quest::begin(step.key);
        for (int pages = 0; !openPages().empty(); ++pages) {
            ASSERT_LT(pages, 12) << step.key << ": the conversation never ends";
            const std::string screen = openPages().front();
            FakeQuestPage* open = page(screen.c_str());
            ASSERT_TRUE(open->answer("ok")) << step.key;
            game.advance(0.1);
        }
    }
    std::map<std::string, double> bagNow() const {
        std::map<std::string, double> amounts;
        for (const auto& stack : game.save().box.at("bag").things) amounts[stack.key] += stack.amount;
        return amounts;
    }
    // Plays one step: offered before, paid and rewarded after, offered again only when it repeats.
    void play(const Step& step, std::set<std::string>& carried) {
        const staticData::EventRow& event = row(step);
        ASSERT_TRUE(isOffered(game.save(), step)) << step.key << " is not offered at " << step.place;
        layIn(step, carried);
        std::map<std::string, double> before = bagNow();
        talkThrough(step);
        ASSERT_EQ(count(step.key), 1) << step.key << " was not completed";
        std::map<std::string, double> after = bagNow();
        std::map<std::string, double> change;
        for (const staticData::Amount& want : event.want) change[want.key] -= want.amount;
        for (const staticData::Amount& get : event.get) change[get.key] += get.amount;
        for (const auto& [key, delta] : change) {
            EXPECT_EQ(after[key] - before[key], delta) << step.key << ": " << key;
        }
        for (const staticData::Amount& get : event.get) carried.insert(get.key);
        if (event.learn) {
            EXPECT_TRUE(wrote("talkLearn")) << step.key;
        }
        const bool repeats = event.forever.value_or(0) == -1;
        EXPECT_EQ(isOffered(game.save(), step), repeats) << step.key;
        if (!repeats) return;
        // A late trade: it is made again as often as the goods are brought.
        layIn(step, {});
        talkThrough(step);
        EXPECT_EQ(count(step.key), 2) << step.key;
        EXPECT_TRUE(isOffered(game.save(), step)) << step.key;
    }
};

TEST_P(QuestChainsLate, PlaysFromTheFirstTalkToTheLastReward) {
    const Chain& chain = GetParam();
    openGates();
    std::set<std::string> carried;
    for (std::size_t i = 0; i < chain.steps.size(); ++i) {
        // Nobody waiting on someone of the chain talks before that one has been dealt with.
        for (std::size_t later = i + 1; later < chain.steps.size(); ++later) {
            const auto& prerequisite = row(chain.steps[later]).event;
            if (!prerequisite || !inChain(*prerequisite) || count(*prerequisite) > 0) continue;
            EXPECT_FALSE(isOffered(game.save(), chain.steps[later]))
                << chain.steps[later].key << " is offered before " << *prerequisite;
        }
        play(chain.steps[i], carried);
        if (HasFatalFailure()) return;
    }
    // The last reward is in the bag, and every token handed along has been handed over.
    const staticData::EventRow& last = row(chain.steps.back());
    for (const staticData::Amount& get : last.get) EXPECT_GT(bagAmount(get.key), 0) << get.key;
    for (const auto& [key, amount] : bagNow()) {
        const staticData::ItemRow* item = staticData::get().item.find(key);
        if (item && item->type == "quest" && amount > 0) ADD_FAILURE() << key << " is left over in the bag";
    }
}

class CampPeople : public QuestStage {};

// The camps' people are met only by a hero who joined that camp.
TEST_F(CampPeople, WaitForAHeroOfTheirOwnCamp) {
    for (const auto& [camp, other, key] :
         {std::tuple{"ice", "fire", "ice_tuva"}, std::tuple{"fire", "ice", "fire_dagna"}}) {
        game.save().event.things.insert(std::string(camp) + "TownEvent");
        game.save().camp.choice = other;
        EXPECT_FALSE(isOffered(game.save(), Step{camp, key})) << key;
        game.save().camp.choice = camp;
        EXPECT_TRUE(isOffered(game.save(), Step{camp, key})) << key;
    }
}

const Chain kChains[] = {
    {"sigrunsLetter",
     nullptr,
     {{"iceberg", "iceberg_sigrun"},
      {"iceberg", "iceberg_sigrun_2"},
      {"swamp", "swamp_arne"},
      {"iceberg", "iceberg_sigrun_3"}}},
    {"oldNettle", nullptr, {{"swamp", "swamp_nettle"}, {"swamp", "swamp_nettle_2"}}},
    {"wensLeeches",
     nullptr,
     {{"swamp", "swamp_wen"}, {"grave", "grave_wen"}, {"swamp", "swamp_wen_2"}, {"swamp", "swamp_wen_3"}}},
    {"kessPick",
     nullptr,
     {{"dunguen", "dunguen_kess"},
      {"dunguen", "dunguen_kess_2"},
      {"goblinTown", "goblinTown_grub"},
      {"dunguen", "dunguen_kess_3"}}},
    {"motherPog", nullptr, {{"goblinTown", "goblinTown_pog"}}},
    {"sunDoor",
     nullptr,
     {{"ruins", "ruins_ilse"},
      {"ruins", "ruins_ilse_2"},
      {"goblinTown", "goblinTown_zib"},
      {"ruins", "ruins_ilse_3"}}},
    {"oswinsRing",
     nullptr,
     {{"grave", "grave_hild"},
      {"blackForest", "blackForest_bramble"},
      {"blackForest", "blackForest_bramble_2"},
      {"grave", "grave_hild_2"}}},
    {"tuva", "ice", {{"ice", "ice_tuva"}, {"ice", "ice_tuva_2"}}},
    {"orm", "ice", {{"ice", "ice_orm"}}},
    {"dagna", "fire", {{"fire", "fire_dagna"}, {"fire", "fire_dagna_2"}}},
    {"ulf", "fire", {{"fire", "fire_ulf"}}},
    {"pearlsForGrett",
     nullptr,
     {{"gulf", "gulf_maren"},
      {"gulf", "gulf_maren_2"},
      {"dragon", "dragon_grett"},
      {"dragon", "dragon_grett_2"},
      {"dragon", "dragon_grett_3"}}},
};

INSTANTIATE_TEST_SUITE_P(Chains, QuestChainsLate, ::testing::ValuesIn(kChains),
                         [](const ::testing::TestParamInfo<Chain>& info) { return info.param.name; });

}  // namespace
}  // namespace quest_test
