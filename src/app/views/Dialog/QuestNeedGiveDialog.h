#pragma once
// The closing page of a quest that wants goods and gives a reward: the want as
// held/asked (999 above 999), red where the bag is short, the reward, and the
// give button.
//
// Layout nodes: those of HandOverPage, plus `Image_57` (the column divider),
// `Text_3` (the reward's heading) and `ItemGet` (rich text). Callbacks: onOK,
// onClose. Events: `onItemChange`, `onLanguage`.

#include "app/views/Dialog/HandOverPage.h"

namespace views {

class QuestNeedGiveDialog : public HandOverPage {
public:
    static constexpr mvc::Resource<QuestNeedGiveDialog> RESOURCE_FILENAME{"Dialog.QuestNeedGiveDialog"};
    static void describe(mvc::Methods<QuestNeedGiveDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose));
    }

private:
    // The reward's heading beside the want's.
    void setCaptions() override;
    // Held in the bag / asked, per wanted entry.
    std::string wantLine(const staticData::EventRow& event) const override;
    // The reward lines.
    void refreshReward(const staticData::EventRow& event) override;
};

}  // namespace views
