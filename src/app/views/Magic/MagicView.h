#pragma once
// The recipe screen of the sacrificial stand: the MAGIC recipes on four tabs, all rows at once, each with its
// hours. Layout nodes as RecipeView names them.

#include "app/views/Make/RecipeView.h"

namespace views {

class MagicView : public RecipeView {
public:
    static constexpr mvc::Resource<MagicView> RESOURCE_FILENAME{"Magic.MagicView"};
    static constexpr const char* kScreen = "Magic.MagicView";
    MagicView() : RecipeView(RecipeTable::Magic) {}
};

}  // namespace views
