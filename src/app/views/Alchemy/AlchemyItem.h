#pragma once
// A row of AlchemyView (see RecipeItem for its nodes).

#include "app/views/Make/RecipeItem.h"

namespace views {

class AlchemyItem : public RecipeItem {
public:
    static constexpr mvc::Resource<AlchemyItem> RESOURCE_FILENAME{"Alchemy.AlchemyItem"};
    static constexpr const char* kScreen = "Alchemy.AlchemyItem";
    AlchemyItem() : RecipeItem(RecipeTable::Alchemy) {}
};

}  // namespace views
