#include "app/controllers/guide/GuideStages.h"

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

bool checkCompletion(mdl::GameSave& save) {
    const staticData::GuideStage* steps = currentSteps(save);
    if (!steps) return false;
    for (const staticData::GuideStep& step : *steps) {
        if (step.no && holds(save, step)) {
            save.guideNo = *step.no;
            return true;
        }
    }
    return false;
}

}  // namespace ctr::guide
