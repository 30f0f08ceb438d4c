#pragma once
// The achievement screen: one of four pages of listed achievements (claimable
// first, then claimed, then in progress), the page's points bar and its three
// milestone gifts. Rows are added one per frame; a newer build, a page change or
// the screen closing stops a build under way.
//
// Layout nodes: `BG` (takes taps), `FileNode_3` with `Text_13` and `btnClose` ("onClose"),
// `TabList`, `List`, `complete`, `LoadingBar_1`, `first`, `second`, `third`, `FileNode_1`,
// `FileNode_1_0`, `FileNode_1_1`, `Text_14`. Events: `onBuildData`, `onLanguage`,
// `ShowReward`, `onGetSuccessLoadingBar`.

#include <memory>
#include <string>
#include <vector>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class SuccessView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<SuccessView> RESOURCE_FILENAME{"Success.SuccessView"};
    static void describe(mvc::Methods<SuccessView> m) { m.add(WH_CALLBACK(onClose)); }

    // The page shown, 1 battle, 2 making, 3 living, 4 other.
    int page() const { return page_; }
    // Shows the page of the tab (1 to 4); the page shown already is left alone.
    void onTabListIndex(int index);
    // Points and gifts of the page again; with the effect the bar glows.
    void showReward(bool effect);

protected:
    void onCreate() override;
    // Tabs with their badges, then the texts and page 1.
    void onEnterView() override;

private:
    void onClose() {}
    void onBuildData() { build(); }
    void onLanguage() { languagePass(); }
    void ShowReward() { showReward(true); }
    // Hands the points bar to a landing claim effect.
    void onGetSuccessLoadingBar(const std::function<void(engine::Node*)>& answer);

    // Builds the page and sets every text in the current language.
    void languagePass();
    // Empties the list and starts adding the page's rows.
    void build();
    // Adds the row at `next` of the build numbered `generation`, then the next a frame later.
    void addRow(unsigned generation, std::size_t next);

    int page_ = 1;
    unsigned generation_ = 0;        // the newest build
    std::vector<std::string> keys_;  // the newest build's rows, in order
};

}  // namespace views
