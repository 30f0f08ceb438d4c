#pragma once
// A row of MagicView (see RecipeItem for its nodes).

#include "app/views/Make/RecipeItem.h"

namespace views {

class MagicItem : public RecipeItem {
public:
    static constexpr mvc::Resource<MagicItem> RESOURCE_FILENAME{"Magic.MagicItem"};
    static constexpr const char* kScreen = "Magic.MagicItem";
    MagicItem() : RecipeItem(RecipeTable::Magic) {}
};

}  // namespace views
