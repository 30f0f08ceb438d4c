// The shipped people, quests, achievements and texts hold together: the
// tutorial's quests fit its steps, every person stands somewhere, every page
// of achievements can be filled, and the validator catches broken texts.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "DataHelpers.h"
#include "app/models/staticData/Validate.h"

namespace staticData {
namespace {

// The reference stays bound to the shared shipped registry, so a test that wants to alter data has
// to copy it first, as the validator test does.
const Registry& data() {
    return *test::shipped().registry;
}

// Looks a quest up by key and throws when there is no row, so a misspelt or removed key fails the
// running test with the key in the message instead of dereferencing null.
const EventRow& event(std::string_view key) {
    const EventRow* row = data().event.find(key);
    if (!row) throw std::runtime_error("no EVENT row " + std::string(key));
    return *row;
}

// An absent field counts as zero pages, so a comparison such as at least 2 pages fails cleanly
// when a quest has no such field at all.
std::size_t pageCount(const std::optional<Pages>& pages) {
    return pages ? pages->size() : 0;
}

TEST(ShippedStory, TutorialQuestsFitTheTutorialSteps) {
    // Stage 2 ends when the bag holds what tramp wants; stage 5 the same for tramp_11.
    const auto& guide = data().guide;
    // Stage n is guide[n - 1], so stages 2 and 5 are read at 1 and 4 below. The size is asserted
    // first because a shorter guide would make those reads run out of range.
    ASSERT_EQ(guide.size(), 6u);
    EXPECT_EQ(guide[1].back().item, event("tramp").want);
    EXPECT_EQ(guide[4].back().item, event("tramp_11").want);
    // tramp is handed over at once: stage 2 points at the hand-over page right after its row.
    EXPECT_EQ(pageCount(event("tramp").d1), 1u);
    EXPECT_TRUE(event("tramp").get.empty());
    // tramp_1 and tramp_2 only give: a narrative page, then the reward page (stage 4's two steps).
    for (const char* key : {"tramp_1", "tramp_2"}) {
        EXPECT_TRUE(event(key).want.empty()) << key;
        EXPECT_FALSE(event(key).get.empty()) << key;
        EXPECT_GE(pageCount(event(key).d1), 2u) << key;
    }
    // tramp_11 and tramp_3 only want; tramp_3 talks on after the hand-over (the funnel's step 135).
    for (const char* key : {"tramp_11", "tramp_3"}) {
        EXPECT_FALSE(event(key).want.empty()) << key;
        EXPECT_TRUE(event(key).get.empty()) << key;
        EXPECT_GE(pageCount(event(key).d1), 2u) << key;
    }
    EXPECT_GE(pageCount(event("tramp_3").d2), 1u);
    EXPECT_TRUE(event("map_1").want.empty());
    EXPECT_FALSE(event("map_1").get.empty());
    const std::pair<const char*, const char*> chain[] = {
        {"tramp_1", "tramp"}, {"tramp_11", "tramp_1"}, {"tramp_2", "tramp_11"}, {"tramp_3", "tramp_2"}};
    // The field event names the quest that has to come before, so the four pairs together fix one
    // order: tramp, tramp_1, tramp_11, tramp_2, tramp_3.
    for (const auto& [key, before] : chain) EXPECT_EQ(event(key).event, before) << key;
}

TEST(ShippedStory, EveryPersonStandsAtAPlace) {
    std::set<std::string> offered;
    // Gathers the quests of all places into one set; a quest offered at several places counts
    // once, which is enough for being met somewhere.
    for (const auto& [place, row] : data().place) offered.insert(row.event.begin(), row.event.end());
    for (const auto& [key, row] : data().event) EXPECT_TRUE(offered.count(key)) << key << " is met nowhere";
}

TEST(ShippedStory, TheTownCanRunOutOfRequests) {
    // help4 completes when the town offers nothing more, so no town quest may repeat.
    const PlaceRow* town = data().place.find("town");
    ASSERT_NE(town, nullptr);
    // An absent forever reads as 0, meaning the quest does not repeat. A key listed in town
    // without an EVENT row makes event() throw, so a dangling name fails here too.
    for (const std::string& key : town->event) EXPECT_FALSE(event(key).forever.value_or(0)) << key;
}

TEST(ShippedStory, EveryAchievementPageCanReachItsPointsAndGifts) {
    // Points are summed per page over the ordinary achievements, while gift rows only add the
    // threshold at which they are handed out.
    std::map<int, double> points;
    std::map<int, std::set<double>> gifts;
    std::set<std::string> offered;
    for (const auto& [place, row] : data().place) offered.insert(row.event.begin(), row.event.end());
    for (const auto& [key, row] : data().achievement) {
        // A gift row has to carry both page and percent, since they are dereferenced unchecked. It
        // skips the point sum, so a page cannot reach its thresholds through the gifts themselves.
        if (row.isGift()) {
            gifts[*row.page].insert(*row.percent);
            continue;
        }
        points[*row.page] += row.point.value_or(0);
        // An achievement tied to a quest can be earned only if some place offers that quest;
        // otherwise its points would count towards a page that the player cannot fill.
        if (row.event) {
            EXPECT_TRUE(offered.count(*row.event)) << key;
        }
    }
    // Indexing a map creates missing entries, so a page without rows shows up as 0 points and an
    // empty gift set and fails both checks. The last gift sits at 300, hence a page needs at least
    // 300 points.
    for (int page = 1; page <= 4; ++page) {
        EXPECT_GE(points[page], 300) << "page " << page;
        EXPECT_EQ(gifts[page], (std::set<double>{75, 180, 300})) << "page " << page;
    }
}

TEST(ShippedStory, WaitTextsNameLiveSpots) {
    std::set<std::string> spots;
    for (const auto& [place, row] : data().place) {
        // Spots get the same prefix that the wait texts use, so a spot with key tree is looked up
        // as resource_tree.
        for (const Spot& spot : row.resource) spots.insert("resource_" + spot.key);
    }
    for (const auto& [key, text] : data().value.waitKey) {
        // rfind with position 0 matches only at the start of the key, so it acts as a prefix test.
        // Wait texts for other things are left out of the comparison.
        if (key.rfind("resource_", 0) == 0) {
            EXPECT_TRUE(spots.count(key)) << key << " names no spot";
        }
    }
}

TEST(ShippedStory, ChooserListsMatchTheirScreens) {
    const UiTable& ui = *test::shipped().ui;
    const std::pair<const char*, std::size_t> lists[] = {
        {"equip_table", 2}, {"time_table", 2}, {"memory_table", 2}, {"success_table", 4}};
    for (const auto& [key, length] : lists) {
        // Asserted, not expected, because the pointer is dereferenced for each language right
        // after.
        ASSERT_NE(ui.list(key), nullptr) << key;
        for (std::string_view lang : lang::kLanguages) {
            EXPECT_EQ(ui.list(key)->get(lang).size(), length) << key << " " << lang;
            for (const std::string& caption : ui.list(key)->get(lang)) EXPECT_FALSE(caption.empty()) << key;
        }
    }
    // Goes over the whole table, including lists without a fixed length above; there only blank
    // captions are ruled out.
    for (const auto& [key, list] : ui.lists) {
        for (std::string_view lang : lang::kLanguages) {
            for (const std::string& caption : list.get(lang))
                EXPECT_FALSE(caption.empty()) << key << " " << lang;
        }
    }
}

// One change to the shipped data and the one finding it must bring.
struct Broken {
    const char* what;
    // Edits the copies it is handed, never the shipped tables.
    std::function<void(Registry&, UiTable&)> change;
    // The full id of the finding, compared as text, so the file, row, field and kind of fault all
    // have to match.
    const char* finding;
};

// Gives each language the same text, so a case fails for the fault it plants and not because the
// languages differ in their placeholders.
lang::LangText same(const char* text) {
    return {text, text, text};
}

TEST(ShippedStory, ValidatorCatchesBrokenTexts) {
    const Broken cases[] = {
        {"a page empty in one language",
         [](Registry& d, UiTable&) {
             // The row is copied, broken and added again under its own key, which has to take the
             // place of the old row. Pages are counted from 1 in findings, so the emptied front
             // page is reported as d_1[1].
             EventRow row = *d.event.find("tramp");
             row.d1->front().tn.clear();
             d.event.add("tramp", row);
         },
         "res/data/EVENT.json: row tramp: field d_1[1] (text)"},
        {"the grave quest without its caption",
         [](Registry& d, UiTable&) {
             EventRow row = *d.event.find("graveEvent");
             row.giveDesc.reset();
             d.event.add("graveEvent", row);
         },
         "res/data/EVENT.json: row graveEvent: field giveDesc (missing)"},
        {"a floor title that reads a text",
         [](Registry&, UiTable& ui) { ui.texts.add("floor", same("Floor %s")); },
         "res/data/const/UI.json: row floor (format)"},
        {"an hour word with a blank", [](Registry&, UiTable& ui) { ui.texts.add("hourDesc", same("h rs")); },
         "res/data/const/UI.json: row hourDesc (text)"},
        {"a fight line with a third argument",
         [](Registry& d, UiTable&) { d.value.fightText.add("you_attack", same("%s1 %s2 %s3")); },
         "res/data/const/VALUE.json: row FIGHT: field you_attack (format)"},
        {"a trader line with its arguments swapped",
         [](Registry& d, UiTable&) { d.value.tradeInfo.enough = same("%s: %d"); },
         "res/data/const/VALUE.json: row TRADEINFO: field enough (format)"},
    };
    // Whatever the validator already reports for the unchanged data is set aside, so each case is
    // judged only by the findings its own change adds.
    std::set<std::string> baseline;
    for (const Finding& finding : validate(data(), *test::shipped().ui)) baseline.insert(finding.id());
    for (const Broken& c : cases) {
        // Fresh copies for each case keep one planted fault from showing up in the next case or in
        // other tests that share the shipped data.
        Registry changed = data();
        UiTable ui = *test::shipped().ui;
        c.change(changed, ui);
        std::vector<std::string> fresh;
        for (const Finding& finding : validate(changed, ui)) {
            if (!baseline.count(finding.id())) fresh.push_back(finding.id());
        }
        // Comparing the whole list means exactly one new finding: none, a second one or a
        // different id all fail.
        EXPECT_EQ(fresh, std::vector<std::string>{c.finding}) << c.what;
    }
}

}  // namespace
}  // namespace staticData
