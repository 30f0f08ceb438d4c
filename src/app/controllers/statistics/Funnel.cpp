/*
 * Turns a condition text into funnel step ids and hands them to the player module's statistics
 * call. onEvent logs the text, asks stepsFor for its ids through a fixed lookup table and forwards
 * them in table order; onSpecialEvent skips the table and passes its id straight on with a flag
 * set. Nothing here remembers how far the player has come, so the same condition yields the same
 * ids every time.
 */
#include "app/controllers/statistics/Funnel.h"

#include <iostream>
#include <map>

#include "app/controllers/player/Start.h"

namespace ctr::statistics {

namespace {

// Conditions and the funnel steps (100 + n) they stand for, in order. A second
// step is sent on a later passage, once the funnel has reached it.
const std::map<std::string, std::vector<int>, std::less<>>& funnel() {
    // Built on the first call and shared afterwards. Step 35 stands under both onOK_tramp_3 and
    // onClose_tramp_3, so leaving that dialog either way reaches it.
    static const std::map<std::string, std::vector<int>, std::less<>> table = {
        {"newGame", {1}},
        {"inputName", {2}},
        {"curtain", {3}},
        {"leaveHome", {4}},
        {"PlacePoint:onPoint_forest", {5, 23}},
        {"PlaceDescDialog:onOK_forest", {6, 24}},
        {"SingleItem:onClick_event_tramp", {7, 11}},
        {"SingleItem:onClick_resource_herbCluster", {8}},
        {"KaiCaiDialog:onOK_herbCluster", {9}},
        {"KaiCaiDialog:onGet_herbCluster", {10}},
        {"QuestNeedItemDialog:onOK_tramp", {12}},
        {"SingleItem:onClick_event_tramp_1", {13}},
        {"QuestGiveDialog:onOK_tramp_1", {14}},
        {"SingleItem:onClick_event_tramp_11", {15, 25}},
        {"QuestNeedItemDialog:onClose_tramp_11", {16}},
        {"CityView:onClose_forest", {17, 36}},
        {"PlacePoint:onPoint_river", {18}},
        {"PlaceDescDialog:onOK_river", {19}},
        {"SingleItem:onClick_resource_brook", {20}},
        {"KaiCaiDialog:onOK_brook", {21}},
        {"KaiCaiDialog:onGet_brook", {22}},
        {"QuestNeedItemDialog:onOK_tramp_11", {26}},
        {"SingleItem:onClick_event_tramp_2", {27}},
        {"QuestGiveDialog:onOK_tramp_2", {28}},
        {"SingleItem:onClick_event_tramp_3", {29, 33}},
        {"SingleItem:onClick_resource_tree", {30}},
        {"KaiCaiDialog:onOK_tree", {31}},
        {"KaiCaiDialog:onGet_tree", {32}},
        {"QuestNeedItemDialog:onOK_tramp_3", {34}},
        {"QuestNormal:onOK_tramp_3", {35}},
        {"QuestNormal:onClose_tramp_3", {35}},
        {"PlacePoint:onPoint_town", {37}},
        {"PlaceDescDialog:onOK_town", {38}},
        {"SingleItem:onClick_event_map_1", {39}},
        {"QuestGiveDialog:onOK_map_1", {40}},
    };
    return table;
}

}  // namespace

std::vector<std::string> stepsFor(const std::string& condition) {
    std::vector<std::string> ids;
    auto it = funnel().find(condition);
    if (it == funnel().end()) return ids;
    // PlacePoint:onPoint_forest holds 5 and 23, so it gives Tutorail_105 and then Tutorail_123;
    // the prefix is part of the id and is kept as spelled.
    for (int n : it->second) ids.push_back("Tutorail_" + std::to_string(100 + n));
    return ids;
}

void onEvent(const std::string& condition) {
    std::cout << "statistics: " << condition << "\n";
    // A condition without an entry is still logged above but sends nothing.
    for (const auto& id : stepsFor(condition)) player::statisticsEvent(id);
}

void onSpecialEvent(const std::string& eventId) {
    player::statisticsEvent(eventId, true);
}

}  // namespace ctr::statistics
