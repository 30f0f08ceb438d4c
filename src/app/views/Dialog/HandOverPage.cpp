#include "app/views/Dialog/HandOverPage.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/Requirements.h"
#include "app/util/EventIds.h"
#include "app/views/Home/UiText.h"
#include "engine/ui/Button.h"

namespace views {

namespace {

constexpr engine::Color3B kInk{70, 47, 14};
constexpr engine::Color3B kGray{119, 119, 119};

}  // namespace

void HandOverPage::onCreate() {
    QuestPageView::onCreate();
    addEvent(event::onItemChange, &HandOverPage::onItemChange);
}

void HandOverPage::setCaptions() {
    lang::setText(ui("Text_2"), uiText("need"));
    lang::setText(ui("btnGive"), uiText("yes"));
}

bool HandOverPage::wantMet() const {
    const staticData::EventRow* event = row();
    return event && mdl::checkRequire(mdl::current(), event->want) > 0;
}

void HandOverPage::refreshPage() {
    const staticData::EventRow* event = row();
    if (!event) return;
    if (auto* give = ui<engine::ui::Button>("btnGive")) {
        // Dimmed while short or while the bag cannot take the reward, bright again once both
        // hold; it stays tappable either way and the refusal says why.
        const bool met = wantMet() && rewardFits();
        give->setBright(met);
        give->setTitleColor(met ? kInk : kGray);
    }
    if (auto* require = ui<customNodes::RichText>("Require")) require->setString(wantLine(*event));
    refreshReward(*event);
}

bool HandOverPage::mayAnswer() {
    if (wantMet()) return true;
    ctr::notice::pushMessageKey("questnotenough");
    return false;
}

}  // namespace views
