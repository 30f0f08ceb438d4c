#pragma once
// The fire pit: the dishes of the recipe table on four pages, the unlocked ones
// of the current page in table order, each a row with its ingredients against
// the bag and the storage bin. A tap on a row opens the servings dialog, which
// cooks through the player controller. Every opening starts on page 1.
//
// Layout nodes: `BG`, `Panel_5`, the plate `FileNode_2` with `Text_13` and `btnClose`
// ("onClose"), `Panel_32`, `TabList` (Common.GroupButton), `Panel_1` with `Text_1` and
// `Text_2`, `lvContent` (the rows), `Tips` (shown over an empty page). Events: `onLanguage`.

#include "packages/mvc/ViewBase.h"

namespace views {

class CookView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CookView> RESOURCE_FILENAME{"Cook.CookView"};
    static constexpr const char* kScreen = "Cook.CookView";
    // The four pages.
    static constexpr int LV1 = 1, LV2 = 2, LV3 = 3, LV4 = 4;
    static void describe(mvc::Methods<CookView> m) { m.add(WH_CALLBACK(onClose)); }

    // The page shown.
    int page() const { return page_; }
    // The tab listener: shows page 1 to 4 (another number changes nothing), listing it only when it changed.
    void onTabListIndex(int index);

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // The close button: nothing of its own, so the screen closes.
    void onClose() {}
    void onLanguage() { setTexts(); }
    // Title, header and tab captions in the current language.
    void setTexts();
    // Lists the unlocked dishes of the current page, or the tip when there are none.
    void onRefresh();

    int page_ = LV1;
};

}  // namespace views
