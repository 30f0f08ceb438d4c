#pragma once
// The screen of a recipe family member (tool table, sacrificial stand, herbal
// rack, mural): a framed list of what can be made or learned now, on four tabs
// with count badges of the new entries (the herbal rack has one list), rebuilt
// on `onBuildData`. Leaving a tab, and closing, marks its entries seen. The
// tool table and the mural fill their list one row per frame; a fill ends when
// the screen closes, the tab changes or a newer rebuild starts.
//
// Layout nodes: `BG`, the panel, the plate `FileNode_2` with `Text_13` and `btnClose`
// ("onClose"), `TabList` (Common.GroupButton; not on the herbal rack), `Panel_1` with the
// member's header captions, `List` (the rows). Events: `onBuildData`, `onLanguage`.

#include "app/views/Common/RowFill.h"
#include "app/views/Make/RecipeFamily.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RecipeView : public mvc::ViewBase {
public:
    // The tabs.
    static constexpr int LV1 = 1, LV2 = 2, LV3 = 3, LV4 = 4;
    static void describe(mvc::Methods<RecipeView> m) { m.add(WH_CALLBACK(onClose)); }

    // The tab shown (1 on a member without tabs).
    int tab() const { return lv_; }
    // Whether rows of the last rebuild are still to come.
    bool filling() const { return fill_.running(); }
    // The tab listener: tabs 1 to 4; leaving a tab marks its entries seen and rebuilds the list.
    void onTabListIndex(int index);

protected:
    explicit RecipeView(RecipeTable table) : family_(recipeFamily(table)) {}
    void onCreate() override;
    void onEnterView() override;
    // Marks the entries of the tab shown seen (every entry without tabs).
    void onExitView() override;
    // After each rebuild, told whether the tab lists anything.
    virtual void afterRebuild(bool listedAny) { (void)listedAny; }

    const RecipeFamily& family_;

private:
    // The close button: nothing of its own, so the screen closes.
    void onClose() {}
    void onBuildData() { rebuild(); }
    void onLanguage() { setTexts(); }
    // Title, header captions, and the tab captions with their badges.
    void setTexts();
    // Empties the list and lists the tab again (frame by frame where the member does).
    void rebuild();
    // Appends the row of one key.
    void addRow(const std::string& key);
    // Marks the entries of a tab seen (-1 for every entry).
    void markSeen(int tab);

    int lv_ = LV1;
    RowFill fill_;
};

}  // namespace views
