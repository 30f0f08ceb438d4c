/*
 * Drives the fill and the spark burst; the "effect" range calls the two frame handlers, and a
 * missing node is skipped.
 */
#include "app/views/Success/LoadingBar.h"

#include <algorithm>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Particles.h"

namespace views {

void LoadingBar::setPercent(double percent) {
    // 120 is stored as 100 and -5 as 0, so percent() reads back the clamped value.
    if (auto* bar = ui<engine::ui::LoadingBar>("LoadingBar_1"))
        bar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
}

void LoadingBar::showPercent(double percent) {
    setPercent(percent);
    play("effect");
}

double LoadingBar::percent() const {
    auto* bar = const_cast<LoadingBar*>(this)->ui<engine::ui::LoadingBar>("LoadingBar_1");
    return bar ? bar->percent() : 0;
}

void LoadingBar::onParStop(engine::Node*, int) {
    if (auto* burst = ui<engine::ui::ParticleEmitter>("Particle_1")) burst->stop();
}

void LoadingBar::onParPlay(engine::Node*, int) {
    // Restarts the emitter, which onEnterView had stopped.
    if (auto* burst = ui<engine::ui::ParticleEmitter>("Particle_1")) burst->reset();
}

}  // namespace views
