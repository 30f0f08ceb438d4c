#include "app/views/Common/SlotStrip.h"

#include "CustomNodes/TableView.h"
#include "app/views/Bag/ProductItem.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/View.h"

namespace views {

void SlotStrip::bind(mvc::View& host, const std::string& box, const std::string& left,
                     const std::string& right) {
    host_ = &host;
    pages_ = dynamic_cast<customNodes::TablePages*>(host.ui(box));
    left_ = host.ui(left);
    right_ = host.ui(right);
    if (pages_) pages_->addEventListener([this](engine::ui::PageView*) { updateArrows(); });
}

void SlotStrip::fill(const std::string& building, int size) {
    if (!pages_ || !host_) return;
    pages_->removeAllItems();
    for (int slot = 1; slot <= size; ++slot) {
        auto cell = host_->getApp().createViewAs<ProductItem>(kCellScreen);
        if (!cell) continue;
        cell->setPos(building, slot);
        pages_->addItem(cell->nodePtr());
    }
    pages_->requestLayout();
    pages_->setCurrentPageIndex(0);
    updateArrows();
}

void SlotStrip::updateArrows() {
    const int current = pages_ ? pages_->currentPageIndex() : 0;
    const int count = pages_ ? static_cast<int>(pages_->pageCount()) : 0;
    if (left_) left_->setVisible(current > 0);
    if (right_) right_->setVisible(current < count - 1);
}

void SlotStrip::prev() {
    if (pages_ && pages_->currentPageIndex() > 0) pages_->scrollToPage(pages_->currentPageIndex() - 1);
}

void SlotStrip::next() {
    if (pages_ && pages_->currentPageIndex() + 1 < static_cast<int>(pages_->pageCount()))
        pages_->scrollToPage(pages_->currentPageIndex() + 1);
}

}  // namespace views
