/*
 * Shows one box of the save as pages of cells, rebuilt whole whenever the strip enters, the box
 * changes or an item-change event arrives. Giving from the bag takes two events: onCheckGive
 * answers whether the strip takes goods, and onGiveItem moves them after testing the same
 * condition again. Cells past the last stack are blanks that fill up the page.
 */
#include "app/views/Common/ItemGetList.h"

#include "CustomNodes/TableView.h"
#include "app/controllers/player/Items.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GiveHandshake.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr const char* kRegister = "register";

}  // namespace

void ItemGetList::onCreate() {
    addEvent(event::onGiveItem, &ItemGetList::onGiveItem);
    addEvent(event::onItemChange, &ItemGetList::onItemChange);
    addEvent(event::onCheckGive, &ItemGetList::onCheckGive);
    // Null when the layout has no such node or it is of another type; the methods below then do
    // nothing with the pages.
    pages_ = dynamic_cast<customNodes::TablePages*>(ui("box"));
    if (pages_) pages_->addEventListener([this](engine::ui::PageView*) { updateArrows(); });
}

void ItemGetList::onEnterView() {
    rebuild();
}

void ItemGetList::onExitView() {
    // Only the register is emptied on leaving; a strip set to another box leaves its goods there.
    if (box_ == kRegister) ctr::player::clearRegister();
}

void ItemGetList::setBox(const std::string& box) {
    box_ = box;
    rebuild();
}

void ItemGetList::setGetEnable(bool enable) {
    getEnable_ = enable;
    if (!pages_) return;
    for (const auto& item : pages_->items())
        if (auto* cell = dynamic_cast<BoxCell*>(item.get())) cell->setMoveEnable(enable);
}

void ItemGetList::rebuild() {
    if (!pages_) return;
    // Read before the cells are removed, so that the same page can be chosen again once the new
    // ones are in.
    const int page = pages_->currentPageIndex();
    pages_->removeAllItems();
    const mdl::ItemBox* box = mdl::findBox(static_cast<const mdl::GameSave&>(mdl::current()), box_);
    const int stacks = box ? static_cast<int>(box->things.size()) : 0;
    // Rounded up to whole pages: 4 stacks give (4 + 2) / 3 * 3 = 6 cells. An empty or unknown box
    // still gets one page of 3 blanks.
    const int cells = stacks == 0 ? kPerPage : (stacks + kPerPage - 1) / kPerPage * kPerPage;
    for (int i = 1; i <= cells; ++i) {
        auto view = getApp().createView(kCellScreen);
        auto* cell = dynamic_cast<BoxCell*>(view.get());
        if (!cell) continue;
        if (i <= stacks) {
            cell->setPos(box_, i);
            cell->setMoveEnable(getEnable_);
        } else {
            cell->setNull();
        }
        pages_->addItem(view->nodePtr());
    }
    pages_->requestLayout();
    pages_->setCurrentPageIndex(page);
    updateArrows();
}

void ItemGetList::updateArrows() {
    if (!pages_) return;
    const int current = pages_->currentPageIndex();
    const int count = static_cast<int>(pages_->pageCount());
    if (auto* left = ui("btnL")) left->setVisible(current > 0);
    // With a single page, count - 1 is 0 and both arrows stay hidden.
    if (auto* right = ui("btnR")) right->setVisible(current < count - 1);
}

void ItemGetList::onPrev() {
    if (pages_ && pages_->currentPageIndex() > 0) pages_->scrollToPage(pages_->currentPageIndex() - 1);
}

void ItemGetList::onNext() {
    if (pages_ && pages_->currentPageIndex() + 1 < static_cast<int>(pages_->pageCount()))
        pages_->scrollToPage(pages_->currentPageIndex() + 1);
}

bool ItemGetList::takesGoods() const {
    return giveEnable_ && isVisible();
}

void ItemGetList::onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer) {
    // Stopped either way: the strip in front is the one taker asked.
    event.stopPropagation();
    if (answer) answer(takesGoods(), std::nullopt);
}

void ItemGetList::onGiveItem(engine::EventCustom& event, int pos) {
    // Only the taker that said yes takes, and only once: a hidden strip behind it (the dungeon's
    // one-room loot strip) would otherwise swallow the rest of the stack.
    if (!takesGoods()) return;
    event.stopPropagation();
    ctr::player::moveItem("bag", box_, pos, giveNum_);
}

}  // namespace views
