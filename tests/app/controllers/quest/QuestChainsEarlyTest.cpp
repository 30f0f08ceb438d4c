// The people of the first seasons, played through the quest controller from
// the first talk to the last reward: each chain's steps are offered in turn at
// their place, only once the step before is done, take what they want, hand
// over what they give (the next step's goods among it) and repeat as often as
// they say.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/controllers/quest/QuestFlows.h"
#include "app/models/gameData/ValidLists.h"
#include "support/game/QuestStage.h"

namespace quest_test {
namespace {

namespace scr = ctr::screens;

struct Chain {
    const char* who;
    std::vector<std::string> steps;  // event keys, each the prerequisite of the next
};

// Chains that span places carry their goods along: a parcel, a letter, a ring, a jar.
const Chain kChains[] = {
    {"the trapper and his daughter", {"forest_kesh", "forest_kesh_2", "river_lia", "forest_kesh_3"}},
    {"the river clay", {"river_lia_2", "forest_huo", "forest_huo_2"}},
    {"the potter's master", {"mountain_hermit", "mountain_hermit_2"}},
    {"the goatherd and her brother", {"mountain_yara", "mountain_yara_2", "mountain_yara_3", "mine_tam"}},
    {"the cave-in and the miners' trade", {"mine_tam_2", "mine_tam_3"}},
    {"the blind miner's map", {"mine_ko", "robberPlace_hoard"}},
    {"the ferryman", {"river_dum", "river_dum_2"}},
    {"the peddler in the web", {"spiderPlace_fen", "spiderPlace_fen_2"}},
    {"the huntress's brood", {"spiderPlace_ura"}},
    {"the captive and her mother", {"robberPlace_mirra", "river_asha", "river_asha_2"}},
    {"the runaway and his grandmother", {"robberPlace_nim", "mountain_oda"}},
    {"the robbers' cook", {"robberPlace_borl"}},
    {"the brewer", {"river_dai", "river_dai_2"}},
};

const staticData::EventRow& row(const std::string& key) {
    const staticData::EventRow* found = staticData::get().event.find(key);
    if (!found) throw std::runtime_error("no EVENT row " + key);
    return *found;
}

class QuestChainsEarly : public QuestStage {
protected:
    // The one place that offers the event.
    std::string placeOf(const std::string& key) const {
        std::string at;
        for (const auto& [place, placeRow] : staticData::get().place) {
            for (const std::string& person : placeRow.event) {
                if (person == key) {
                    EXPECT_TRUE(at.empty()) << key << " stands at " << at << " and at " << place;
                    at = place;
                }
            }
        }
        return at;
    }
    bool offered(const std::string& key) const {
        const std::string place = placeOf(key);
        const staticData::PlaceRow* placeRow = staticData::get().place.find(place);
        if (!placeRow) return false;
        for (const std::string& person : mdl::getEventValidList(game.save(), placeRow->event, place))
            if (person == key) return true;
        return false;
    }
    void markDone(const std::string& key) {
        game.save().event.things.insert(key);
        game.save().event.value[key].count = 1;
    }
    long learned() const {
        long n = 0;
        for (const auto& entry : game.save().memory) n += entry.key == "talkLearn";
        return n;
    }
    double held(const staticData::RequireList& list, const std::string& key) const {
        for (const auto& entry : list)
            if (entry.key == key) return entry.amount;
        return 0;
    }

    // Talks to the person through every page; the wanted goods the step before did not give
    // are put into the bag first, as the player would gather or make them.
    void play(const std::string& key) {
        const staticData::EventRow& step = row(key);
        game.save().box["bag"].things.clear();
        const staticData::RequireList given = step.event ? row(*step.event).get : staticData::RequireList{};
        for (const auto& entry : given) mdl::addItem(game.save(), "bag", entry.key, entry.amount);
        for (const auto& entry : step.want) {
            const double missing = entry.amount - held(given, entry.key);
            if (missing > 0) mdl::addItem(game.save(), "bag", entry.key, missing);
        }
        const long before = count(key);
        const long learnedBefore = learned();
        std::map<std::string, double> expected;  // the bag after the hand-over, by item
        for (const auto* list : {&step.want, &step.get}) {
            for (const auto& entry : *list) expected[entry.key] = bagAmount(entry.key);
        }
        for (const auto& entry : step.want) expected[entry.key] -= entry.amount;
        for (const auto& entry : step.get) expected[entry.key] += entry.amount;

        ctr::quest::begin(key);
        for (std::size_t i = 1; i < step.d1->size(); ++i) answer(scr::kQuestNormal, "ok");
        const char* closing = !step.want.empty()
                                  ? (step.get.empty() ? scr::kQuestNeedItemDialog : scr::kQuestNeedGiveDialog)
                              : step.get.empty() ? scr::kQuestNormal
                                                 : scr::kQuestGiveDialog;
        ASSERT_NE(page(closing), nullptr) << key << ": no " << closing;
        answer(closing, "ok");
        ASSERT_EQ(count(key), before + 1) << key << " was not completed";

        for (const auto& [item, amount] : expected) EXPECT_EQ(bagAmount(item), amount) << key << ": " << item;
        EXPECT_EQ(learned(), learnedBefore + (step.learn ? 1 : 0)) << key;
        const std::size_t after = step.d2 ? step.d2->size() : 0;
        for (std::size_t i = 0; i < after; ++i) {
            ASSERT_NE(page(scr::kQuestNormal), nullptr) << key << ": closing page " << i + 1;
            EXPECT_EQ(page(scr::kQuestNormal)->text, pageText(key, true, i)) << key;
            answer(scr::kQuestNormal, "ok");
        }
        EXPECT_TRUE(openPages().empty()) << key;
    }
};

TEST_F(QuestChainsEarly, EachChainPlaysFromTheFirstTalkToTheLastReward) {
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.who);
        game.save().event = {};
        const std::string& first = chain.steps.front();
        ASSERT_TRUE(row(first).event) << first << " should wait on an earlier event";
        EXPECT_FALSE(offered(first)) << first << " is offered before " << *row(first).event;
        markDone(*row(first).event);

        for (std::size_t i = 0; i < chain.steps.size(); ++i) {
            const std::string& key = chain.steps[i];
            if (i > 0) {
                EXPECT_EQ(row(key).event, chain.steps[i - 1]);
            }
            // Keys start with the place the person stands at.
            EXPECT_EQ(key.rfind(placeOf(key) + "_", 0), 0u) << key << " at " << placeOf(key);
            ASSERT_TRUE(offered(key)) << key << " is not offered";
            if (i + 1 < chain.steps.size()) {
                EXPECT_FALSE(offered(chain.steps[i + 1])) << chain.steps[i + 1] << " is offered too early";
            }
            play(key);
            if (HasFatalFailure()) return;

            // A repeatable trade comes back as often as it says, then stops.
            const long limit = row(key).forever.value_or(0);
            for (long round = 2; limit == -1 ? round <= 3 : round <= limit; ++round) {
                ASSERT_TRUE(offered(key)) << key << " round " << round;
                play(key);
                if (HasFatalFailure()) return;
            }
            EXPECT_EQ(offered(key), limit == -1) << key << " after " << count(key) << " completions";
        }
    }
}

TEST_F(QuestChainsEarly, AHandOverWaitsForTheGoodsTheLastStepGave) {
    // Without Kesh's parcel in the bag, Lia's page stays up and nothing is paid.
    markDone("forest_kesh_2");
    ctr::quest::begin("river_lia");
    for (std::size_t i = 1; i < row("river_lia").d1->size(); ++i) answer(scr::kQuestNormal, "ok");
    answer(scr::kQuestNeedGiveDialog, "ok");
    EXPECT_NE(page(scr::kQuestNeedGiveDialog), nullptr);
    EXPECT_EQ(count("river_lia"), 0);
    EXPECT_EQ(bagAmount("lilyRoot"), 0);
    mdl::addItem(game.save(), "bag", "keshParcel", 1);
    answer(scr::kQuestNeedGiveDialog, "ok");
    EXPECT_EQ(count("river_lia"), 1);
    EXPECT_EQ(bagAmount("keshParcel"), 0);
    EXPECT_EQ(bagAmount("lilyRoot"), 6);
}

}  // namespace
}  // namespace quest_test
