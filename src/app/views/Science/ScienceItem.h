#pragma once
// A research row of the mural (see RecipeItem for its nodes); its tap opens the research
// confirm, whose Learn starts the research and closes the confirm.

#include "app/views/Make/RecipeItem.h"

namespace views {

class ScienceItem : public RecipeItem {
public:
    static constexpr mvc::Resource<ScienceItem> RESOURCE_FILENAME{"Science.ScienceItem"};
    static constexpr const char* kScreen = "Science.ScienceItem";
    ScienceItem() : RecipeItem(RecipeTable::Science) {}
};

}  // namespace views
