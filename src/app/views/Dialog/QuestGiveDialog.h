#pragma once
// The closing page of a quest that only gives: the page text, what the person
// gives (one line per reward, at most 100 each) and the take button, dimmed while
// the bag cannot take the gift. The flow tests the bag's room (and says why it
// refuses) and completes the quest; the page changes nothing.
//
// Layout nodes: those of every quest page (see QuestPageView), `Desc` a
// rich-text label, `Panel_6` (reward box) with `Image_67`, `Text_2` (heading)
// and `ItemGet` (rich text), and `btnGet` ("onOK"). Callbacks: onOK, onClose.
// Events: `onItemChange`, `onLanguage`.

#include "app/views/Dialog/QuestPageView.h"

namespace views {

class QuestGiveDialog : public QuestPageView {
public:
    static constexpr mvc::Resource<QuestGiveDialog> RESOURCE_FILENAME{"Dialog.QuestGiveDialog"};
    static void describe(mvc::Methods<QuestGiveDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // Reports its take button only.
    QuestGiveDialog() : QuestPageView({"QuestGiveDialog", true, false}) {}

protected:
    // Listens to `onItemChange` too.
    void onCreate() override;

private:
    // The take button: answers "ok".
    void onOK() { answerOk(); }
    // Boxes changed: the reward lines again.
    void onItemChange() { refreshPage(); }
    // The heading of the reward box and the take caption.
    void setCaptions() override;
    // The reward lines.
    void refreshPage() override;
};

}  // namespace views
