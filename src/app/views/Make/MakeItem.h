#pragma once
// A row of MakeView (see RecipeItem for its nodes).

#include "app/views/Make/RecipeItem.h"

namespace views {

class MakeItem : public RecipeItem {
public:
    static constexpr mvc::Resource<MakeItem> RESOURCE_FILENAME{"Make.MakeItem"};
    static constexpr const char* kScreen = "Make.MakeItem";
    MakeItem() : RecipeItem(RecipeTable::Make) {}
};

}  // namespace views
