#pragma once
// What the two hand-over pages share: the closing page of a quest that wants
// goods, what it wants measured against the bag (the storage bin does not
// count), and the give button, which answers only while the want is in the
// bag and otherwise toasts `questnotenough`. The button is dimmed while the
// want is short and bright again as soon as it is met; the page follows the
// bag and the language while it is open.
//
// Layout nodes: those of every quest page (see QuestPageView), `Desc` a
// rich-text label, `Panel_6` with `Image_67`, `Text_2` (the want's heading),
// `Require` (rich text), `btnGive` ("onOK"). Events: `onItemChange`, `onLanguage`.

#include "app/views/Dialog/QuestPageView.h"

namespace views {

class HandOverPage : public QuestPageView {
protected:
    // The analytics reports of the page.
    using QuestPageView::QuestPageView;

    // Listens to `onItemChange` too.
    void onCreate() override;
    // The want's heading and the give caption.
    void setCaptions() override;
    // The goods lines and the give button's look.
    void refreshPage() override;
    // The want must be in the bag; otherwise the toast, and no answer.
    bool mayAnswer() override;
    // The want's line: per entry its name and amount, red where short.
    virtual std::string wantLine(const staticData::EventRow& event) const = 0;
    // What the page shows beside the want (the reward); nothing by default.
    virtual void refreshReward(const staticData::EventRow&) {}

    // The give button.
    void onOK() { answerOk(); }
    // Boxes changed (the bag panel stays usable above the page).
    void onItemChange() { refreshPage(); }

private:
    // Whether the bag holds the want once.
    bool wantMet() const;
};

}  // namespace views
