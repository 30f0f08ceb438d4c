/*
 * Shows an item flying to the bag, driven by the queue of moves in the temp data. A cell claims
 * its record through moveItem while onItemChange is being delivered, and the listener from setup
 * then prunes what was left unclaimed.
 */
#include "app/controllers/effect/Effect.h"

#include <utility>

#include "app/controllers/effect/MoveQueue.h"
#include "app/models/gameData/Current.h"
#include "app/models/tempData/TempData.h"
#include "app/util/EventIds.h"
#include "app/util/util.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "packages/mvc/View.h"

namespace ctr::effect {

::event::Listener setup() {
    // Fixed-priority listeners run after every cell's node-bound one, so this round's cells
    // have taken their records first.
    return ::event::addEvent(::event::onItemChange,
                             [](engine::EventCustom&) { pruneQueue(mdt::data().move, mdl::current()); });
}

bool moveItem(const FlyCell& cell) {
    // The record is used up before the scene and the copy are checked, so a flight that cannot
    // start is not tried again.
    if (!takeQueued(mdt::data().move, cell.key, cell.seq)) return false;
    mvc::View* scene = util::getScene();
    if (!scene || !cell.node || !cell.clone) return false;
    engine::Node::Ptr copy = cell.clone();
    if (!copy) return false;
    engine::Node& stage = scene->node();
    // The copy gets the scene as its parent, so the cell's origin goes through world space to land
    // on the same spot.
    copy->setPosition(stage.convertToNodeSpace(cell.node->convertToWorldSpace({0, 0})));
    stage.addChild(copy);
    const float width = engine::director().visibleSize().width;
    const engine::Vec2 bagButton{(width - copy->contentSize().width) / 2, 0};
    copy->runAction(
        engine::sequence(engine::moveTo(static_cast<float>(kFlySeconds), bagButton), engine::removeSelf()));
    return true;
}

void moveTo(engine::Node& node, double seconds, engine::Vec2 target, std::function<void()> done) {
    // An empty function must not reach callFunc, since calling one throws.
    if (!done) {
        node.runAction(engine::moveTo(static_cast<float>(seconds), target));
        return;
    }
    node.runAction(engine::sequence(engine::moveTo(static_cast<float>(seconds), target),
                                    engine::callFunc(std::move(done))));
}

}  // namespace ctr::effect
