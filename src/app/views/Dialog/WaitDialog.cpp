/*
 * Times a wait with two schedules that setKey starts together: a one-shot timer that ends it and a
 * per-frame update that only moves the bar and the figure. The completion waits in done_ and is
 * moved out by whichever comes first: finish, a newer setKey, or onExitView, which posts it to the
 * director.
 */
#include "app/views/Dialog/WaitDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/player/Start.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/audio.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/ui/LoadingBar.h"

namespace views {

void WaitDialog::onEnterView() {
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        doLayout();
    }
}

ctr::screens::WaitScreen& WaitDialog::setKey(const std::string& waitKey, double seconds,
                                             std::function<void()> done) {
    // An earlier wait still running is not dropped: its completion comes first.
    if (done_) std::exchange(done_, nullptr)();
    const lang::LangText* text = staticData::get().value.waitKey.find(waitKey);
    if (auto* label = ui("NowLoading")) lang::setText(label, text ? lang::Text(*text) : lang::Text(""));
    // A negative, infinite or NaN length becomes 0, and step then shows such a wait as full
    // instead of dividing by zero.
    seconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    elapsed_ = 0;
    done_ = std::move(done);
    game_ = ctr::player::gameGeneration();
    show(0);
    // An earlier wait's timer left running would finish the new wait too soon.
    unschedule(timer_);
    unschedule(update_);
    timer_ = scheduleOnce(seconds_, [this] { finish(); });
    update_ = scheduleUpdate([this](float dt) { step(dt); });
    audio::playUI(getName(), waitKey);
    return *this;
}

void WaitDialog::step(float seconds) {
    elapsed_ += seconds;
    show(seconds_ > 0 ? elapsed_ / seconds_ : 1);
}

void WaitDialog::show(double share) {
    // The last frame may overshoot, so the share is capped at 1. A share of 0.25 on a lane 400
    // wide sets the bar to 25 and the figure at x 100.
    share = std::clamp(share, 0.0, 1.0);
    if (auto* bar = ui<engine::ui::LoadingBar>("Loading")) bar->setPercent(static_cast<float>(share * 100));
    auto* lane = ui("Panel_1");
    if (auto* man = ui("loadingman"); man && lane)
        man->setPosition({static_cast<float>(share * lane->contentSize().width), 0});
}

void WaitDialog::finish() {
    unschedule(update_);
    show(1);
    // Emptied before playClose, so that onExitView finds nothing and does not post the completion
    // a second time.
    std::function<void()> done = std::exchange(done_, nullptr);
    // Kept alive until the completion has run: closing drops the last hold on the overlay.
    engine::Node::Ptr keep = nodePtr();
    playClose();
    if (done) done();
}

void WaitDialog::onExitView() {
    if (!done_) return;
    std::function<void()> done = std::exchange(done_, nullptr);
    // Copied because the posted function must not touch the overlay, which may be gone by then.
    const unsigned game = game_;
    // Not now: the host may be closing its dialogs or changing its scene around us.
    engine::director().post([done = std::move(done), game] {
        if (game != ctr::player::gameGeneration() || !ctr::init::isGameStarted()) {
            engine::log::warn("WaitDialog: the game that waited was left; its action is dropped with it");
            return;
        }
        done();
    });
}

}  // namespace views
