#pragma once
// The closing page of the robber quest: the fight panel (answer "fight") while
// the robber is unbeaten, the give panel (let him go: "give", kill: "kill")
// once he is beaten. The panel is chosen at every keying and change of
// language, from the robber quest's progress.
//
// Layout nodes: those of every quest page (see QuestPageView), `Desc` a plain
// label, `layFight` with `btnFight` ("onFight"), `layGive` with `btnGive`
// ("onGive") and `btnKill` ("onKill"). Callbacks: onFight, onGive, onKill,
// onClose. Events: `onLanguage`.

#include "app/views/Dialog/QuestPageView.h"

namespace views {

class QuestThiefDialog : public QuestPageView {
public:
    static constexpr mvc::Resource<QuestThiefDialog> RESOURCE_FILENAME{"Dialog.QuestThiefDialog"};
    static void describe(mvc::Methods<QuestThiefDialog> m) {
        m.add(WH_CALLBACK(onFight), WH_CALLBACK(onGive), WH_CALLBACK(onKill), WH_CALLBACK(onClose));
    }

private:
    // The three answers of the two panels.
    void onFight() { answerOk("fight"); }
    void onGive() { answerOk("give"); }
    void onKill() { answerOk("kill"); }
    // The three buttons' captions.
    void setCaptions() override;
    // The panel choice.
    void refreshPage() override;
};

}  // namespace views
