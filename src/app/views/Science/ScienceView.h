#pragma once
// The mural: the research entries that may be learned now and are not learned
// yet, on four tabs, rows one per frame (layout nodes as RecipeView names them,
// the panel `science`). A rebuild that lists nothing asks the rules for the
// achievement of every research learned.

#include "app/views/Make/RecipeView.h"

namespace views {

class ScienceView : public RecipeView {
public:
    static constexpr mvc::Resource<ScienceView> RESOURCE_FILENAME{"Science.ScienceView"};
    static constexpr const char* kScreen = "Science.ScienceView";
    ScienceView() : RecipeView(RecipeTable::Science) {}

protected:
    void afterRebuild(bool listedAny) override;
};

}  // namespace views
