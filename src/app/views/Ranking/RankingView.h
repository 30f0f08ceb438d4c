#pragma once
// The online ranking of survival times, ten ranks a page as the player scrolls
// near the end, with the player's own row below the list. A failed or timed-out
// page ends the loading with a message; a reply after closing is dropped. The
// next page starts after every row the server sent, read or not.
//
// Layout nodes: `BG`, `Ranking` with `Text_13` and `btnClose` ("onClose"), `Panel_2` with
// `Text_9`, `Text_1`, `Text_2`; `List`, `Person`, `Tips` (loading and failure text).

#include <memory>
#include <optional>

#include "app/controllers/screens/RankReplies.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RankingView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<RankingView> RESOURCE_FILENAME{"Ranking.RankingView"};
    static void describe(mvc::Methods<RankingView> m) { m.add(WH_CALLBACK(onClose)); }

    // Ranks asked for at a time.
    static constexpr int kPageLength = 10;
    // Seconds a page may take before the screen gives up on it.
    static constexpr double kReplyTimeout = 10;

    // Fetches and adds the next page, unless one is under way.
    void appendList();
    // The rank asked for next.
    int curIdx() const { return curIdx_; }
    bool isLoading() const { return loading_; }
    // Whether scrolling near the end fetches the next page.
    bool scrollEnable() const { return scrollEnable_; }
    // The scroll watcher: near the end (less than 80 units hidden below) fetches the next page.
    void onListScrolled();

protected:
    void onEnterView() override;

private:
    void onClose() {}
    // A reply for the request numbered `request`.
    void onReply(unsigned request, std::optional<ctr::screens::RankPage> reply);
    // Adds row `next` of the page, then the next a frame later.
    void addRow(unsigned request, std::size_t next);
    // Loading ended without a page: the failure text.
    void fail(unsigned request);
    void showTips(const char* key);

    int curIdx_ = 1;
    bool scrollEnable_ = false;
    bool loading_ = false;
    bool ownShowed_ = false;
    unsigned request_ = 0;  // the request under way; an older one's reply is dropped
    ctr::screens::RankPage page_;
    // Late callbacks find it gone with the screen.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace views
