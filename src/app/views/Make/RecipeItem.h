#pragma once
// One row of a recipe family member: the product's (or research's) name, its
// hours where the member shows them, what one unit needs against the bag and
// the storage bin (chips on the tool table, one rich text elsewhere), a new
// mark until the row is seen, and a dimmed look while it cannot be paid. A tap,
// dimmed or not, opens the member's confirm and marks the row seen.
//
// Layout nodes: `Btn` ("onClick"), `Name`, `Time`, `tvRichText` (grid of chips) or `Require`
// (RichText), `Desc` (hidden), `Info` (Common.Remind, new look).
// Events: `onLanguage`, and on the tool table `onItemChange`.

#include <string>

#include "app/views/Make/RecipeFamily.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RecipeItem : public mvc::LayoutBase {
public:
    static void describe(mvc::Methods<RecipeItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The recipe (or science) key; binds the new mark at once.
    void setKey(const std::string& key);
    const std::string& key() const { return key_; }

protected:
    explicit RecipeItem(RecipeTable table) : family_(recipeFamily(table)) {}
    void onCreate() override;
    void onEnterView() override;

private:
    // Opens the confirm of the member, then marks the row seen.
    void onClick();
    void onItemChange() { showNeeds(true); }
    void onLanguage();
    // Name, hours and the hidden description.
    void setTexts();
    // The needs text (or chips), and with `look` the row's bright or dimmed look.
    void showNeeds(bool look);

    const RecipeFamily& family_;
    std::string key_;
};

}  // namespace views
