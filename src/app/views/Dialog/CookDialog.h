#pragma once
// The fire pit's servings dialog: first ingredient + second ingredient => dish,
// a servings picker up to what the row could cook, and the hours they cost as
// the cooking action charges them. OK tests the bag's room for the dish, then
// the ingredients, and cooks; the dialog then closes, the fire pit stays. An
// ingredient short for the servings shows its count red and Produce dimmed (a tap
// still says why); both follow `onItemChange`.
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_5`, the plate `FileNode_1`
// with `Text_13` and `btnClose` ("onClose"), `ndItem1`, `ndItem2`, `ndItemGet`
// (Bag.BagItem cells), `Text_8_0` ("+"), `Text_8` ("=>"), `Panel_6` with `time` and
// `txtTime`, `ndNumAddDec` (Common.NumUpDown), `btnOK` ("onOK"). Ranges "show", "close".
// Events: `onLanguage`, `onItemChange`.

#include <optional>

#include "app/views/Cook/CookItem.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class CookDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CookDialog> RESOURCE_FILENAME{"Dialog.CookDialog"};
    static constexpr const char* kScreen = "Dialog.CookDialog";
    static void describe(mvc::Methods<CookDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // The row's recipe; its servings become the picker's maximum (at least 1).
    void setKey(const CookRecipe& recipe);

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // Room for the dish, then the ingredients for the servings; then cooks and closes.
    void onOK();
    // The close button: nothing of its own; the view base fades the dialog out.
    void onClose() {}
    void onLanguage() { languagePass(); }
    void onItemChange() { refresh(servings()); }
    // Captions, the picker's listener, and a redraw for the picker's value.
    void languagePass();
    // Draws the dialog for n servings; nothing before setKey.
    void refresh(int servings);
    // Whether OK would cook n servings now: room for the dish and the ingredients held.
    bool canCook(int n) const;
    // The picker's value (1 without a picker).
    int servings() const;

    std::optional<CookRecipe> recipe_;
    // Set by a passed OK: the dialog is fading out and must not cook twice.
    bool confirmed_ = false;
};

}  // namespace views
