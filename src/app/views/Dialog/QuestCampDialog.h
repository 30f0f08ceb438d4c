#pragma once
// The closing page of the two camp quests: the camp's offer, how long joining
// takes (4 hours), and the answers join ("ok") and leave ("close"). The flow
// carries out the join; the page changes nothing.
//
// Layout nodes: those of every quest page (see QuestPageView), `Desc` a plain
// label, `time`, `btnOK` ("onOK"), `btnLeave` ("onClose"). Callbacks: onOK,
// onClose. Events: `onLanguage` (captions too).

#include "app/views/Dialog/QuestPageView.h"

namespace views {

class QuestCampDialog : public QuestPageView {
public:
    static constexpr mvc::Resource<QuestCampDialog> RESOURCE_FILENAME{"Dialog.QuestCampDialog"};
    static void describe(mvc::Methods<QuestCampDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // The hours that joining a camp costs.
    static constexpr int kJoinHours = 4;

private:
    // Join: answers "ok".
    void onOK() { answerOk(); }
    // The join and leave captions.
    void setCaptions() override;
    // The time line.
    void refreshPage() override;
};

}  // namespace views
