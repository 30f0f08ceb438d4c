#include "app/controllers/guide/GuideStages.h"

#include <optional>

#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/QuestProgress.h"
#include "app/models/staticData/StaticData.h"

namespace ctr::guide {

int stageOf(const mdl::GameSave& save) {
    return save.guideNo.value_or(1);
}

const staticData::GuideStage* currentSteps(const mdl::GameSave& save) {
    const auto& stages = staticData::get().guide;
    const int stage = stageOf(save);
    if (stage < 1 || static_cast<std::size_t>(stage) > stages.size()) return nullptr;
    return &stages[static_cast<std::size_t>(stage) - 1];
}

bool isOver(const mdl::GameSave& save) {
    return currentSteps(save) == nullptr;
}

bool holds(const mdl::GameSave& save, const staticData::GuideStep& step) {
    if (step.item) {
        for (const staticData::Amount& need : *step.item) {
            auto found = mdl::getItem(save, "bag", need.key);
            if (!found || found->stack->amount < need.amount) return false;
        }
        return true;
    }
    if (step.quest) {
        auto found = save.event.value.find(*step.quest);
        return found != save.event.value.end() && found->second.visited;
    }
    if (step.event) return mdl::isEventDone(save, *step.event);
    return false;
}

namespace {

// The stage that a quest or event already passed leads to from a later stage than the current
// one, the latest such; none when the game is not past any. Items in the bag come and go and
// say nothing of how far the game went, so only the stage in hand counts them.
std::optional<int> stagePassed(const mdl::GameSave& save) {
    const auto& stages = staticData::get().guide;
    for (int stage = static_cast<int>(stages.size()); stage > stageOf(save); --stage) {
        for (const staticData::GuideStep& step : stages[static_cast<std::size_t>(stage) - 1]) {
            if (step.no && (step.quest || step.event) && holds(save, step)) return *step.no;
        }
    }
    return std::nullopt;
}

}  // namespace

bool checkCompletion(mdl::GameSave& save) {
    const staticData::GuideStage* steps = currentSteps(save);
    if (!steps) return false;
    // A player who went his own way (or a game loaded long after its first minutes) is past the
    // stages his quests are past: the hand must not keep asking for them.
    if (std::optional<int> passed = stagePassed(save); passed && *passed > stageOf(save)) {
        save.guideNo = *passed;
        return true;
    }
    for (const staticData::GuideStep& step : *steps) {
        if (step.no && holds(save, step)) {
            save.guideNo = *step.no;
            return true;
        }
    }
    return false;
}

}  // namespace ctr::guide
