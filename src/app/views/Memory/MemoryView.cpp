/*
 * Fills the journal's two pages from the current save and switches between them. The quest page
 * gets one row per open quest. The diary page takes the picker's day, fetches that day's lines,
 * folds them and clones a kept rich text for each line shown. The day last built is remembered, so
 * the go-to button does no work when the picker hasn't moved, while a language change forces the
 * build.
 */
#include "app/views/Memory/MemoryView.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/memory/Memory.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Common/GroupButton.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Home/UiText.h"
#include "app/views/Memory/JournalPages.h"
#include "app/views/Memory/QuestItem.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

// Seconds the diary list takes to scroll to its newest entry.
constexpr float kScrollSeconds = 0.2f;

std::vector<std::string> tabCaptions() {
    const lang::LangTextList* list = staticData::ui().list("memory_table");
    return list ? lang::get(*list) : std::vector<std::string>{};
}

}  // namespace

void MemoryView::onCreate() {
    addEvent(event::onLanguage, &MemoryView::onLanguage);
}

void MemoryView::onEnterView() {
    // Entering again leaves the pages, the picker and its bounds as they were.
    if (built_) return;
    built_ = true;
    if (auto* tabs = ui<GroupButton>("TabList"))
        tabs->setIcons(tabIcons("memory_table")).setList(tabCaptions()).setListener([this](int index) {
            onTabListIndex(index);
        });
    auto* messages = ui<engine::ui::ListView>("ListMessage");
    if (auto* message = ui<customNodes::RichText>("Message"); message && messages) {
        // Emptying the list in rebuildDiary takes the template out with it, so a copy is kept for
        // all later lines. The width is set before copying.
        message->setCustomWidth(messages->contentSize().width);
        line_ = message->clone();
    }
    const journal::DayRange days = journal::dayRange(static_cast<int>(mdl::current().time.day));
    if (auto* picker = ui<NumUpDown>("FileNode_1")) {
        picker->setMaxValue(days.max).setMinValue(days.min).setValue(days.max);
    }
    setTexts();
    // Needs the picker's value and line_ set above: without line_, pushLine adds nothing.
    refresh();
    refreshQuest();
    if (auto* quests = ui<engine::ui::ListView>("ListQuest")) quests->setScrollBarEnabled(false);
    if (messages) messages->setScrollBarEnabled(false);
}

void MemoryView::setTexts() {
    lang::setText(ui("Text_13"), uiText("memory"));
    lang::setText(ui("Btn"), uiText("goto"));
    lang::setText(ui("NoQuest"), uiText("noquest"));
}

void MemoryView::onTabListIndex(int index) {
    // Tabs count from 1, pages from 0.
    if (auto* pages = ui<engine::ui::PageView>("Page")) pages->setCurrentPageIndex(index - 1);
}

void MemoryView::refresh() {
    auto* picker = ui<NumUpDown>("FileNode_1");
    // Before the first build curPage_ is empty and equals no day, so that call gets through.
    if (!picker || curPage_ == picker->getValue()) return;
    rebuildDiary();
}

void MemoryView::rebuildDiary() {
    auto* picker = ui<NumUpDown>("FileNode_1");
    auto* messages = ui<engine::ui::ListView>("ListMessage");
    if (!picker || !messages) return;
    const int day = picker->getValue();
    std::vector<std::string> lines;
    // Empty lines go first because foldDiary takes lines by position, header then text.
    for (std::string& line : ctr::memory::getMemory(day)) {
        if (!line.empty()) lines.push_back(std::move(line));
    }
    messages->removeAllItems();
    for (const journal::DiaryEntry& entry : journal::foldDiary(lines, uiText("hourDesc"))) {
        pushLine(entry.header);
        if (!entry.text.empty()) pushLine(entry.text);
    }
    curPage_ = day;
    // One frame later, when the list has laid out its lines, the newest is brought into view.
    std::weak_ptr<engine::Node> self = nodePtr();
    // The journal can be closed within that frame, so the weak pointer is tested before this
    // object is touched.
    util::delay(0, [self, this] {
        if (!self.lock()) return;
        if (auto* list = ui<engine::ui::ListView>("ListMessage")) list->scrollToBottom(kScrollSeconds, true);
    });
}

void MemoryView::pushLine(const std::string& line) {
    auto* messages = ui<engine::ui::ListView>("ListMessage");
    if (!messages || !line_) return;
    customNodes::RichText::Ptr copy = line_->clone();
    copy->setString(line);
    messages->pushBackCustomItem(copy);
}

void MemoryView::refreshQuest() {
    auto* list = ui<engine::ui::ListView>("ListQuest");
    if (!list) return;
    list->removeAllItems();
    const std::vector<journal::QuestRow> rows = journal::openQuests(mdl::current());
    for (const journal::QuestRow& quest : rows) {
        auto row = getApp().createViewAs<QuestItem>(QuestItem::kScreen, quest.layout);
        if (!row) continue;
        row->setKey(quest.key);
        list->pushBackCustomItem(row->nodePtr());
    }
    // Judged by the rows in the list, not the quests found, because a row that couldn't be created
    // was skipped.
    if (auto* none = ui("NoQuest")) none->setVisible(list->items().empty());
}

void MemoryView::onLanguage() {
    if (auto* tabs = ui<GroupButton>("TabList"))
        tabs->setList(tabCaptions()).setListener([this](int index) { onTabListIndex(index); });
    setTexts();
    // Called directly because refresh would return early for a day already shown. The quest rows
    // renew their own texts on the same event.
    rebuildDiary();
}

}  // namespace views
