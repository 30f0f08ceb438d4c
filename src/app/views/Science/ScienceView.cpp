#include "app/views/Science/ScienceView.h"

#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Science.h"
#include "app/models/staticData/StaticData.h"

namespace views {

bool allResearchLearned(const mdl::GameSave& save) {
    for (const auto& entry : staticData::get().science) {
        // Hidden entries count too: they come by gifts in play (the bag's size among them).
        if (!mdl::checkScience(save, entry.key)) return false;
    }
    return true;
}

void ScienceView::afterRebuild(bool listedAny) {
    mdl::GameSave& save = mdl::current();
    if (!listedAny && allResearchLearned(save)) achievement::complete(save, kAllLearned);
}

}  // namespace views
