#pragma once
// The journal: a quest page listing the quests met and not finished (the last
// met first, one QuestItem row each) and a diary page that replays one day of
// the diary, from today back to ten days before, chosen with the day picker
// and the go-to button. Opened bare from the main screen's journal button; it
// changes nothing and is removed at once by its close button.
//
// Layout nodes: `BG`, `memory`, the plate `FileNode_3` (`Text_13`, `btnClose`
// -> "onClose"), `PanelMain`, `TabList` (Common.GroupButton), `Page` (pages
// `Panel1`, `Panel2`), `ListQuest`, `NoQuest`, `ListMessage` with the line
// template `Message` (rich text), `FileNode_1` (Common.NumUpDown), `Btn`
// ("onMemoryJump"). Events: `onLanguage`.

#include <memory>
#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace customNodes {
class RichText;
}

namespace views {

class MemoryView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<MemoryView> RESOURCE_FILENAME{"Memory.MemoryView"};
    static void describe(mvc::Methods<MemoryView> m) {
        m.add(WH_CALLBACK(onClose), WH_CALLBACK(onMemoryJump));
    }

    // The tab strip's listener: 1 the quest page, 2 the diary page.
    void onTabListIndex(int index);
    // The day the diary page shows; none before it is first built.
    const std::optional<int>& shownDay() const { return curPage_; }

protected:
    // Listens to `onLanguage` for its life.
    void onCreate() override;
    // Fills both pages, once.
    void onEnterView() override;

private:
    // The plate's close button: the view base removes the journal.
    void onClose() {}
    // The go-to button: the picker's day.
    void onMemoryJump() { refresh(); }
    void onLanguage();

    // Builds the diary page for the picker's day unless it shows that day already.
    void refresh();
    // Builds the diary page for the picker's day.
    void rebuildDiary();
    // Builds the quest page.
    void refreshQuest();
    // Appends one diary line.
    void pushLine(const std::string& line);
    // Captions in the current language.
    void setTexts();

    std::shared_ptr<customNodes::RichText> line_;  // the diary line template
    std::optional<int> curPage_;
    bool built_ = false;
};

}  // namespace views
