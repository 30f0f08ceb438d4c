#pragma once
// The narrative page of a quest: one page of the person's story and the one
// answer button, whose caption the quest flow gives ("next", "yes", or a
// quest's own caption). Most pages of every quest are shown here.
//
// Layout nodes: those of every quest page (see QuestPageView), `Desc` a
// rich-text label, and `btnOK` ("onOK"). Callbacks: onOK, onClose.

#include "app/views/Dialog/QuestPageView.h"

namespace views {

class QuestNormal : public QuestPageView {
public:
    static constexpr mvc::Resource<QuestNormal> RESOURCE_FILENAME{"Dialog.QuestNormal"};
    static void describe(mvc::Methods<QuestNormal> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // Reports its answer and close buttons.
    QuestNormal() : QuestPageView({"QuestNormal", true, true}) {}

private:
    // The answer button: answers "ok".
    void onOK() { answerOk(); }
    // The caption of the answer button.
    void refreshPage() override;
};

}  // namespace views
