#include "app/views/Common/Guide.h"

#include <memory>

#include "app/util/util.h"
#include "engine/base/Random.h"

namespace views {

namespace {

constexpr int kHandZOrder = 100;

// The hand's own draws: how often it clicks must not move the game's random engine,
// or a seeded game would play out differently with the tutorial on screen.
engine::Random& pauses() {
    static engine::Random generator;
    return generator;
}

}  // namespace

void Guide::onEnterView() {
    play("show");
    scheduleClick(++visit_);
    if (auto* hand = ui("sp")) hand->setLocalZOrder(kHandZOrder);
}

void Guide::setTop() {
    if (auto* hand = ui("sp")) hand->setGlobalZOrder(1);
}

void Guide::scheduleClick(unsigned visit) {
    const double pause = kPauseMin + (kPauseMax - kPauseMin) * pauses().real();
    // Weak: a pause that ends after the pointer was destroyed does nothing.
    std::weak_ptr<engine::Node> self = nodePtr();
    util::delay(pause, [self, visit] {
        auto keep = self.lock();
        if (!keep || !keep->isRunning()) return;
        auto& guide = static_cast<Guide&>(*keep);
        if (guide.visit_ != visit) return;
        ++guide.clicks_;
        guide.play("click");
        guide.scheduleClick(visit);
    });
}

}  // namespace views
