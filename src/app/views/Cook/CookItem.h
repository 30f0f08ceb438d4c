#pragma once
// One dish row of the fire pit: the done mark once the dish was cooked in this
// game, the dish's name, its two ingredients against what the bag and the
// storage bin hold, and a dimmed look while no serving can be cooked. A tap,
// dimmed or not, opens the servings dialog with the row's recipe.
//
// Layout nodes: `Btn` ("onClick"), `lyLeft` with `imgDone`, `lyRight` with `txtName`
// and `rtxtRequire` (RichText). Events: `onItemChange`, `onLanguage`.

#include <string>
#include <vector>

#include "packages/mvc/ViewBase.h"

namespace views {

// A fire-pit recipe as the row hands it to the servings dialog.
struct CookRecipe {
    std::string name;                  // the dish (item key)
    std::vector<std::string> require;  // its two ingredients, in the row's order
    long long count = 0;               // servings possible at the row's last redraw
};

class CookItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<CookItem> RESOURCE_FILENAME{"Cook.CookItem"};
    static constexpr const char* kScreen = "Cook.CookItem";
    static void describe(mvc::Methods<CookItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Keeps the recipe; the row draws itself when it enters the screen.
    void setKey(CookRecipe recipe) { recipe_ = std::move(recipe); }
    // The recipe with the servings of the last redraw.
    const CookRecipe& recipe() const { return recipe_; }

protected:
    void onCreate() override;
    void onEnterView() override { refresh(); }

private:
    void onItemChange() { refresh(); }
    void onLanguage() { refresh(); }
    // Opens the servings dialog for this dish.
    void onClick();
    // Lists the dish in the cook record, then draws the mark, name, needs, servings and look.
    void refresh();

    CookRecipe recipe_;
};

}  // namespace views
