#pragma once
// The time dialog, opened from the status bar's clock: two tabs, the three
// parts of the day and the four seasons, each row with its name, picture and
// effect. It reads the data once per opening.
//
// Layout nodes: `ly`, `BG` (touch-taking veils), `Panel_1` (faded), the plate
// `FileNode_2` (`Text_13`, `btnClose` -> "onClose"), `List`, `TabList`
// (Common.GroupButton). Ranges "show", "close".

#include "packages/mvc/ViewBase.h"

namespace views {

class TimeDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<TimeDialog> RESOURCE_FILENAME{"Dialog.TimeDialog"};
    static void describe(mvc::Methods<TimeDialog> m) { m.add(WH_CALLBACK(onClose)); }
    // The pages, by their tab's number.
    static constexpr int kDayParts = 1;
    static constexpr int kSeasons = 2;

    // A tab tapped: the list is rebuilt only when the page changes.
    void onTabListIndex(int tab);
    // The page shown.
    int page() const { return page_; }

protected:
    void onEnterView() override;

private:
    void onClose() {}
    void fill();

    int page_ = kDayParts;
};

}  // namespace views
