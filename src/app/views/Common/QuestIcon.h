#pragma once
// The state of one quest beside its row: to accept, accepted but not done, or
// ready to hand in. It changes only when its host asks.
//
// Layout nodes: `Accept`, `NotDone`, `Done` (pictures, hidden as laid out). No callbacks.

#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class QuestIcon : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<QuestIcon> RESOURCE_FILENAME{"Common.QuestIcon"};

    // Remembers the quest and shows the picture of each flag the quest query sets.
    void onQuest(const std::string& eventKey);
    // Hides all three pictures (rows that are not quests).
    void onUsual();
    // The quest last shown; none before onQuest.
    const std::optional<std::string>& questKey() const { return key_; }

private:
    void show(bool accept, bool notDone, bool done);

    std::optional<std::string> key_;
};

}  // namespace views
