#pragma once
// The recipe screen of the tool table: the tools, blades, ranged weapons and wear of the MAKE table, rows one
// per frame, needs as chips that follow the bag; produced through the confirm with the make-speed hours.
// Layout nodes as RecipeView names them.

#include "app/views/Make/RecipeView.h"

namespace views {

class MakeView : public RecipeView {
public:
    static constexpr mvc::Resource<MakeView> RESOURCE_FILENAME{"Make.MakeView"};
    static constexpr const char* kScreen = "Make.MakeView";
    MakeView() : RecipeView(RecipeTable::Make) {}
};

}  // namespace views
