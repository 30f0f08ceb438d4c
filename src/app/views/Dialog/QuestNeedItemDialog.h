#pragma once
// The closing page of a quest that wants goods and gives nothing: the want with
// the amounts asked, red where the bag is short, and the give button.
//
// Layout nodes: those of HandOverPage. Callbacks: onOK, onClose. Events:
// `onItemChange`, `onLanguage`, `onQuestComplete` (the completion page takes over).

#include "app/views/Dialog/HandOverPage.h"

namespace views {

class QuestNeedItemDialog : public HandOverPage {
public:
    static constexpr mvc::Resource<QuestNeedItemDialog> RESOURCE_FILENAME{"Dialog.QuestNeedItemDialog"};
    static void describe(mvc::Methods<QuestNeedItemDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose));
    }

    // Reports its give and close buttons.
    QuestNeedItemDialog() : HandOverPage({"QuestNeedItemDialog", true, true}) {}

protected:
    // Listens to `onQuestComplete` too.
    void onCreate() override;

private:
    // The amounts asked, per wanted entry.
    std::string wantLine(const staticData::EventRow& event) const override;
    // Opens the completion page for this quest and leaves at once, without answering.
    void onQuestComplete();
};

}  // namespace views
