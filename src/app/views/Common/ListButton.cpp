/*
 * Collects button entries in a queue, hands them to a rebuild on the next frame and runs the
 * matching function on a tap. The first entry reuses the template button and later ones are clones
 * of it. A button's tag ties it to its function in actions_.
 */
#include "app/views/Common/ListButton.h"

#include <utility>

#include "app/views/Common/WidgetSeams.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace views {

namespace {

constexpr engine::Color3B kTitleBright{70, 47, 14};
constexpr engine::Color3B kTitleGray{119, 119, 119};

}  // namespace

void ListButton::addButton(lang::Text title, Action func, std::optional<bool> bright,
                           std::optional<int> gray) {
    queue_.push_back({std::move(title), std::move(func), bright, gray});
}

// Every refresh replaces the whole row with what was queued since the last one, so the host must
// queue all its buttons again before each call.
void ListButton::refresh(mvc::View& host) {
    hostNode_ = host.nodePtr();
    host_ = &host;
    // The rebuild is scheduled on the row itself: one that comes due after the row has gone never runs.
    scheduleOnce(0, [this, entries = std::exchange(queue_, {})]() mutable { rebuild(std::move(entries)); });
}

void ListButton::rebuild(std::vector<Entry> entries) {
    if (!list_) {
        list_ = ui<engine::ui::ListView>("List");
        template_ = ui<engine::ui::Button>("Button1");
    }
    if (!list_ || !template_) return;
    listCount_ = static_cast<int>(entries.size());
    while (list_->items().size() > 1) list_->removeLastItem();
    // Hidden first, so an empty queue leaves no button showing; the loop shows it again for entry
    // 1.
    template_->setVisible(false);
    actions_.clear();
    for (int i = 1; i <= listCount_; ++i) {
        Entry& entry = entries[static_cast<size_t>(i - 1)];
        engine::ui::Button* button = template_;
        if (i > 1) {
            auto copy = std::static_pointer_cast<engine::ui::Button>(template_->clone());
            list_->pushBackCustomItem(copy);
            button = copy.get();
        }
        button->setVisible(true);
        // Tags count from 1, so the button tagged 3 runs actions_[2].
        button->setTag(i);
        lang::setText(button, entry.title);
        button->setBright(entry.bright.value_or(true));
        button->setTitleColor(entry.gray.value_or(0) == 1 ? kTitleGray : kTitleBright);
        actions_.push_back(std::move(entry.func));
    }
    if (listCount_ >= 1) {
        const engine::Size size = template_->contentSize();
        const float n = static_cast<float>(listCount_);
        // The row is made exactly as wide as its buttons: three of width 100 with a margin of 10
        // take 3 * 100 + 2 * 10 = 320.
        list_->setContentSize({n * size.width + (n - 1) * list_->itemsMargin(), size.height});
        list_->relayout();
    }
    refreshGuideView();
}

std::vector<engine::ui::Button*> ListButton::getChildren() const {
    std::vector<engine::ui::Button*> out;
    auto* list = list_ ? list_ : ui<engine::ui::ListView>("List");
    if (!list) return out;
    for (const auto& item : list->items())
        if (auto* button = dynamic_cast<engine::ui::Button*>(item.get())) out.push_back(button);
    return out;
}

void ListButton::onClick(engine::Node* sender, std::optional<int>, const std::string*) {
    if (!sender || sender->tag() < 1 || sender->tag() > static_cast<int>(actions_.size())) return;
    // The lock proves that host_ still points to a live screen and keeps that screen alive until
    // the function returns.
    auto keep = hostNode_.lock();
    if (!keep || !host_) return;
    // A copy: the function may refresh the row while it runs.
    if (Action action = actions_[static_cast<size_t>(sender->tag() - 1)]) action(*host_);
}

}  // namespace views
