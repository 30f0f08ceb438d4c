/*
 * Puts, slides and reads the position of one node, `P1`; the marker's place is held there and no
 * copy is kept here. Without the node the movers do nothing.
 */
#include "app/views/Place/PlaceMe.h"

#include <memory>

#include "engine/actions/IntervalActions.h"
#include "engine/ui/Particles.h"

namespace views {

void PlaceMe::onEnterView() {
    // Embers already in the air follow the marker as it moves.
    if (auto* emitter = ui<engine::ui::ParticleEmitter>("P1"))
        emitter->setPositionType(engine::ui::ParticleEmitter::PositionType::Relative);
}

void PlaceMe::setPoint(engine::Vec2 point) {
    if (auto* emitter = ui("P1")) {
        // A hop still running would go on overwriting the position set here, so it is stopped
        // first.
        emitter->stopAllActions();
        emitter->setPosition(point);
    }
}

void PlaceMe::moveTo(engine::Vec2 point) {
    if (auto* emitter = ui("P1")) {
        emitter->stopAllActions();
        emitter->runAction(std::make_unique<engine::MoveTo>(kHopSeconds, point));
    }
}

engine::Vec2 PlaceMe::point() const {
    const auto* emitter = ui("P1");
    return emitter ? emitter->position() : engine::Vec2{};
}

}  // namespace views
