#pragma once
// The mural: the research entries that may be learned now and are not learned
// yet, on four tabs, rows one per frame (layout nodes as RecipeView names them,
// the panel `science`). Once every entry the mural offers is learned, a rebuild
// completes the achievement of having learned them all; the hidden entries
// come by gifts, not by research, and do not count.

#include "app/views/Make/RecipeView.h"

namespace views {

class ScienceView : public RecipeView {
public:
    static constexpr mvc::Resource<ScienceView> RESOURCE_FILENAME{"Science.ScienceView"};
    static constexpr const char* kScreen = "Science.ScienceView";
    // The achievement of every research learned.
    static constexpr const char* kAllLearned = "scienceall";
    ScienceView() : RecipeView(RecipeTable::Science) {}

protected:
    void afterRebuild(bool listedAny) override;
};

// Whether every SCIENCE row, hidden ones included, is learned.
bool allResearchLearned(const mdl::GameSave& save);

}  // namespace views
