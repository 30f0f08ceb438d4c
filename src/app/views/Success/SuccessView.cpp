/*
 * Builds one page of achievement rows from the current save, together with the page's points bar
 * and gift cells. Entry, a language change, a data event and a tab change all end in build(),
 * which works out the row keys, starts a chain of delayed addRow calls and redraws the points. The
 * chain carries the number of the build that started it, so a later build makes an older chain
 * stop by itself. The row order is fixed per build in keys_; a ShowReward event redraws points and
 * gifts without touching the rows.
 */
#include "app/views/Success/SuccessView.h"

#include <functional>

#include "app/models/achievement/Claims.h"
#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Bag/BagItem.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Home/UiText.h"
#include "app/views/Success/LoadingBar.h"
#include "app/views/Success/SuccessItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// The slot of each milestone threshold, left to right.
struct Slot {
    double threshold;
    const char* node;
};
constexpr Slot kSlots[] = {{75, "FileNode_1"}, {180, "FileNode_1_0"}, {300, "FileNode_1_1"}};

// The page's listed achievements: claimable, then claimed, then in progress, each group in display order.
std::vector<std::string> pageOrder(const mdl::GameSave& save, int page) {
    std::vector<std::string> claimable, claimed, progress;
    for (const std::string& key : achievement::listed(save)) {
        const auto* row = staticData::get().achievement.find(key);
        // A key without a static row is left out. A row without a page counts as page 0, which no
        // tab (1 to 4) shows.
        if (!row || row->page.value_or(0) != page) continue;
        // Claimed is tested first, so a claimed achievement goes to the second group whatever
        // isCompleted says of it. With a in progress, b claimed and c complete but unclaimed, the
        // result is c, b, a.
        if (achievement::isClaimed(save, key)) {
            claimed.push_back(key);
        } else if (achievement::isCompleted(key)) {
            claimable.push_back(key);
        } else {
            progress.push_back(key);
        }
    }
    claimable.insert(claimable.end(), claimed.begin(), claimed.end());
    claimable.insert(claimable.end(), progress.begin(), progress.end());
    return claimable;
}

std::vector<std::string> tabCaptions() {
    // Without the list in the UI table the digits 1 to 4 stand in, one for each page
    // onTabListIndex accepts.
    const lang::LangTextList* list = staticData::ui().list("success_table");
    return list ? lang::get(*list) : std::vector<std::string>{"1", "2", "3", "4"};
}

}  // namespace

void SuccessView::onCreate() {
    addEvent(event::onBuildData, &SuccessView::onBuildData);
    addEvent(event::onLanguage, &SuccessView::onLanguage);
    addEvent(event::ShowReward, &SuccessView::ShowReward);
    addEvent(event::onGetSuccessLoadingBar, &SuccessView::onGetSuccessLoadingBar);
}

void SuccessView::onEnterView() {
    if (auto* tabs = ui<GroupButton>("TabList")) {
        tabs->setIcons(tabIcons("success_table")).setList(tabCaptions()).setListener([this](int index) {
            onTabListIndex(index);
        });
        tabs->bindInfo("success_page");
    }
    languagePass();
}

void SuccessView::languagePass() {
    build();
    lang::setText(ui("complete"), uiText("complete"));
    if (auto* tabs = ui<GroupButton>("TabList")) tabs->setList(tabCaptions());
    lang::setText(ui("Text_13"), uiText("achievement"));
    // The plate's title box fits a short title at its full size; a long one is set smaller.
    if (auto* title = ui<engine::ui::Label>("Text_13"))
        title->setFontSize(title->string().size() > 10 ? 46 : 60);
    lang::setText(ui("Text_14"), uiText("reward"));
}

void SuccessView::onTabListIndex(int index) {
    // page_ changes nowhere else, so this test keeps it within 1 to 4. A tap on the current tab
    // returns before build() and leaves the rows already added in place.
    if (index < 1 || index > 4 || index == page_) return;
    page_ = index;
    build();
}

void SuccessView::build() {
    if (auto* list = ui<engine::ui::ListView>("List")) list->removeAllItems();
    keys_ = pageOrder(mdl::current(), page_);
    // The number is raised before the call, so addRow accepts the new build while a delayed call
    // that holds an older number returns at its first test.
    addRow(++generation_, 0);
    showReward(false);
    event::dispatch(event::onPlayerData);
}

void SuccessView::addRow(unsigned generation, std::size_t next) {
    // The chain ends when a newer build has begun, when the rows are used up (an empty page ends
    // here at once) or when the view's node has no parent.
    if (generation != generation_ || next >= keys_.size() || !node().parent()) return;
    auto* list = ui<engine::ui::ListView>("List");
    if (!list) return;
    const std::string& key = keys_[next];
    if (auto row = getApp().createViewAs<SuccessItem>(SuccessItem::kScreen)) {
        row->setkey(key, achievement::isCompleted(key));
        list->pushBackCustomItem(row->nodePtr());
    }
    // The weak pointer lets the delayed call notice that the node is gone without keeping it
    // alive; `this` is used only after the lock succeeds.
    std::weak_ptr<engine::Node> self = node().weak_from_this();
    util::delay(0, [this, self, generation, next] {
        if (self.lock()) addRow(generation, next + 1);
    });
}

void SuccessView::showReward(bool effect) {
    const mdl::GameSave& save = mdl::current();
    const double points = achievement::pagePoints(save, page_);
    for (const auto& gift : achievement::pageGifts(save, page_)) {
        for (const Slot& slot : kSlots) {
            // The match is exact, so a gift whose percent is none of 75, 180 and 300 gets no cell.
            if (gift.percent != slot.threshold) continue;
            auto* cell = ui<BagItem>(slot.node);
            if (!cell) continue;
            ItemDetailRecord record;
            record.box = kVirtualAch;
            record.key = gift.item;
            record.gift = gift.row;
            record.pos = -1;
            record.count = gift.count;
            record.percent = gift.percent;
            // percentnow takes the page's raw points, to be held against the threshold in percent;
            // only the bar gets the value converted by barPercent.
            record.percentnow = points;
            record.sign = gift.sign;
            cell->setAchItem(record);
        }
    }
    if (auto* bar = ui<LoadingBar>("LoadingBar_1")) {
        const double percent = achievement::barPercent(points);
        if (effect) {
            bar->showPercent(percent);
        } else {
            bar->setPercent(percent);
        }
    }
}

// The asker passes in a function to receive the node, as the handler itself returns nothing.
void SuccessView::onGetSuccessLoadingBar(const std::function<void(engine::Node*)>& answer) {
    if (answer) answer(ui("LoadingBar_1"));
}

}  // namespace views
