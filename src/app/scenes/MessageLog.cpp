#include "app/scenes/MessageLog.h"

#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace scenes {

void MessageLog::bind(engine::ui::ListView* list, customNodes::RichText* first) {
    list_ = list;
    first_ = first;
    if (!list_ || !first_) engine::log::error("MainScene: the layout lacks ListMessage or Message; no log");
}

void MessageLog::setUp() {
    if (template_ || !list_ || !first_) return;
    // A line already shown (written while the scene entered) is wrapped again at the new width.
    first_->setCustomWidth(list_->contentSize().width - kWidthInset);
    template_ = first_->clone();
    list_->relayout();
}

void MessageLog::push(const std::string& line) {
    if (!list_) return;
    if (!lines_ && first_) {
        first_->setString(line);
        list_->relayout();
        lines_ = 1;
        return;
    }
    setUp();
    if (!template_) return;
    makeRoom();
    customNodes::RichText::Ptr row = template_->clone();
    row->setString(line);
    list_->pushBackCustomItem(row);
    lines_ = *lines_ + 1;
    engine::ui::ListView* list = list_;
    // The list knows its new height only after this frame's layout.
    list_->scheduleOnce(0, [list] { list->scrollToBottom(kScrollSeconds, true); });
}

void MessageLog::push(const lang::LangText& line) {
    push(lang::get(line));
}

void MessageLog::clear() {
    if (!list_) return;
    // The template is a copy of the first line, which goes with the others.
    setUp();
    list_->removeAllItems();
    first_ = nullptr;
    lines_ = 0;
}

void MessageLog::makeRoom() {
    while (*lines_ >= kConsoleCount && !list_->items().empty()) {
        list_->removeItem(0);
        lines_ = *lines_ - 1;
    }
}

}  // namespace scenes
