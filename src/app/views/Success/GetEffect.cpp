/*
 * Sends out a callback through an event; whoever answers passes its bar, and the callback flies
 * the sparks there.
 */
#include "app/views/Success/GetEffect.h"

#include <functional>

#include "app/controllers/effect/Effect.h"
#include "app/util/event.h"
#include "engine/ui/Particles.h"

namespace views {

namespace {
constexpr double kFlight = 0.6;
}

void GetEffect::onFly(engine::Node*, int) {
    auto* fly = ui("Fly");
    if (!fly || !fly->parent()) return;
    // Held weakly, so neither a late answer nor the landing keeps a removed effect alive.
    std::weak_ptr<engine::Node> weak = fly->weak_from_this();
    std::function<void(engine::Node*)> answer = [weak](engine::Node* bar) {
        auto node = weak.lock();
        if (!node || !bar || !node->parent()) return;
        const auto size = bar->contentSize();
        // The bar's centre goes through world space because bar and sparks have different parents.
        const engine::Vec2 world = bar->convertToWorldSpace({size.width / 2, size.height / 2});
        ctr::effect::moveTo(*node, kFlight, node->parent()->convertToNodeSpace(world), [weak] {
            if (auto landed = weak.lock()) {
                if (auto* sparks = dynamic_cast<engine::ui::ParticleEmitter*>(landed.get())) sparks->stop();
            }
            // Outside the lock test, so the recount does not depend on the sparks still existing.
            event::dispatch(event::ShowReward);
        });
    };
    event::dispatch(event::onGetSuccessLoadingBar, answer);
}

}  // namespace views
