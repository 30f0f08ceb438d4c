/*
 * Loads the ranking page by page and adds the rows to the list one delayed call at a time.
 * appendList starts a request, onReply takes the page, and addRow adds a row and schedules the
 * next. `loading_` admits one request at a time, and `request_` numbers them: raising it makes
 * replies, time-outs and row steps still under way stop at their first check.
 */
#include "app/views/Ranking/RankingView.h"

#include <algorithm>

#include "app/controllers/player/Start.h"
#include "app/controllers/screens/RankingClient.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Home/UiText.h"
#include "app/views/Ranking/RankingItem.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {
constexpr float kNearEnd = -80;
}  // namespace

void RankingView::onEnterView() {
    lang::setText(ui("Text_13"), uiText("rank"));
    lang::setText(ui("Text_9"), uiText("ranking"));
    lang::setText(ui("Text_1"), uiText("name"));
    lang::setText(ui("Text_2"), uiText("completeTime"));
    // The list reports no scroll events of its own: its position is watched every frame.
    node().scheduleUpdate([this](float) { onListScrolled(); });
    appendList();
}

void RankingView::onListScrolled() {
    auto* list = ui<engine::ui::ListView>("List");
    if (!scrollEnable_ || !list) return;
    // The end counts as near once y passes -80: -300 waits, -79 loads. The flag is cleared first,
    // since this test runs again on the next frame.
    if (list->innerContainerPosition().y > kNearEnd) {
        scrollEnable_ = false;
        appendList();
    }
}

void RankingView::showTips(const char* key) {
    auto* tips = ui("Tips");
    if (!tips) return;
    tips->setVisible(key != nullptr);
    if (key) lang::setText(tips, uiText(key));
}

void RankingView::appendList() {
    if (loading_) return;
    auto* client = ctr::screens::ranking();
    loading_ = true;
    const unsigned request = ++request_;
    showTips("rank_loading");
    if (!client) {
        fail(request);
        return;
    }
    // The reply callback holds a bare `this`, so it may touch the view only while this flag still
    // exists and is true.
    std::weak_ptr<bool> alive = alive_;
    // The server may never answer: the wait ends with the failure text.
    std::weak_ptr<engine::Node> self = node().weak_from_this();
    util::delay(kReplyTimeout, [this, self, request] {
        if (self.lock()) fail(request);
    });
    // The arguments are first and last index: a page of 10 from 0 asks for 0 to 9.
    client->getrank(curIdx_, curIdx_ + kPageLength - 1,
                    [this, alive, request](std::optional<ctr::screens::RankPage> reply) {
                        if (auto on = alive.lock(); on && *on) onReply(request, std::move(reply));
                    });
}

void RankingView::fail(unsigned request) {
    if (request != request_ || !loading_) return;
    ++request_;  // a late reply of this request is dropped
    loading_ = false;
    // After a failure, scrolling asks for no further page.
    scrollEnable_ = false;
    showTips("rank_fail");
}

void RankingView::onReply(unsigned request, std::optional<ctr::screens::RankPage> reply) {
    if (request != request_ || !loading_ || !node().parent()) return;
    if (!reply) {
        fail(request);
        return;
    }
    // Kept in a member because addRow reads it across later calls; `loading_` stays set until the
    // last row is in, so no other page replaces it meanwhile.
    page_ = std::move(*reply);
    // The client was asked for a page: a longer one is not shown beyond it.
    if (page_.rows.size() > kPageLength) page_.rows.resize(kPageLength);
    page_.received = std::min<std::size_t>(page_.received, kPageLength);
    if (page_.id) ctr::player::offerRankingId(*page_.id);
    // The player's own row may come with more than one page but is added once.
    if (page_.own && !ownShowed_) {
        ownShowed_ = true;
        if (auto row = getApp().createViewAs<RankingItem>(RankingItem::kScreen); row && ui("Person")) {
            row->setData(*page_.own);
            ui("Person")->addChild(row->nodePtr());
        }
    }
    showTips(nullptr);
    addRow(request, 0);
}

void RankingView::addRow(unsigned request, std::size_t next) {
    if (request != request_) return;
    // With 10 received and 8 readable, the row steps raise `curIdx_` by 8 and the end adds the
    // other 2, so the next request starts behind all 10. A page with nothing received leaves
    // scrolling off, which ends the loading.
    if (next >= page_.rows.size()) {
        // Rows the client could not read still took their ranks.
        if (page_.received > page_.rows.size())
            curIdx_ += static_cast<int>(page_.received - page_.rows.size());
        scrollEnable_ = page_.received > 0;
        loading_ = false;
        ++request_;  // the page is in: its time-out no longer applies
        return;
    }
    if (auto* list = ui<engine::ui::ListView>("List")) {
        if (auto row = getApp().createViewAs<RankingItem>(RankingItem::kScreen)) {
            row->setData(page_.rows[next]);
            list->pushBackCustomItem(row->nodePtr());
        }
    }
    ++curIdx_;
    std::weak_ptr<engine::Node> self = node().weak_from_this();
    util::delay(0, [this, self, request, next] {
        if (self.lock()) addRow(request, next + 1);
    });
}

}  // namespace views
