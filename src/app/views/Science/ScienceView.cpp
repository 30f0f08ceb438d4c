/*
 * Acts only on a rebuild that listed no row.
 */
#include "app/views/Science/ScienceView.h"

#include "app/controllers/player/Milestones.h"

namespace views {

void ScienceView::afterRebuild(bool listedAny) {
    if (!listedAny) ctr::player::completeAllResearch();
}

}  // namespace views
