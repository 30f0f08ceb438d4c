#pragma once
// The recipe screen of the herbal rack: every ALCHEMY recipe in one list without tabs, each with its hours.
// Layout nodes as RecipeView names them.

#include "app/views/Make/RecipeView.h"

namespace views {

class AlchemyView : public RecipeView {
public:
    static constexpr mvc::Resource<AlchemyView> RESOURCE_FILENAME{"Alchemy.AlchemyView"};
    static constexpr const char* kScreen = "Alchemy.AlchemyView";
    AlchemyView() : RecipeView(RecipeTable::Alchemy) {}
};

}  // namespace views
