#pragma once
// One open quest on the journal's quest page: where it was met and who asks,
// what the quest says, what it wants (held in the bag / asked) and what it
// gives, and its state icon. One behaviour over three layouts, one per kind of
// quest; the journal picks the layout. Rows have no controls.
//
// Layout nodes: `Name`, `Desc` (rich text), `questIcon` (Common.QuestIcon);
// "Memory.QuestGive" adds `ItemGiveDesc` over `ItemGive` (rich text);
// "Memory.QuestGiveNeed" adds `ItemNeedDesc` over `ItemNeed` beside them.
// Events: `onItemChange` (the icon), `onLanguage` (every text).

#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class QuestItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<QuestItem> RESOURCE_FILENAME{"Memory.QuestNormal"};
    // The screen name the journal creates rows under.
    static constexpr const char* kScreen = "Memory.QuestItem";

    // Fills the row for the quest and sets its icon.
    void setKey(const std::string& eventKey);
    // The quest shown; none before setKey.
    const std::optional<std::string>& key() const { return key_; }

protected:
    // Listens to `onItemChange` and `onLanguage` for its life.
    void onCreate() override;

private:
    // The bag changed: the icon follows (the have numbers stay until the next setKey).
    void onItemChange() { refreshIcon(); }
    // Every text again, the want's held amounts included.
    void onLanguage() {
        if (key_) setKey(*key_);
    }
    // The state icon from the quest rules.
    void refreshIcon();

    std::optional<std::string> key_;
};

}  // namespace views
