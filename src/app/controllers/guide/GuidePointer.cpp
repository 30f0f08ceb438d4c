/*
 * Keeps one shared record of the hand on screen and decides where a new one goes. Showing a hand
 * first compares the record with the wanted target, then closes the old hand, works out a parent
 * and position, creates the view and overwrites the record. The record holds weak references, so
 * nodes destroyed with their screen simply read as gone. Closing, hiding and forgetting all empty
 * that record and differ in what happens to the node.
 */
#include "app/controllers/guide/GuidePointer.h"

#include <deque>
#include <exception>
#include <memory>

#include "app/util/util.h"
#include "engine/base/Log.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/View.h"

namespace ctr::guide {

namespace {

// The screen name of the hand.
constexpr const char* kGuideScreen = "Common.Guide";
// The hand stays above the controls it points at.
constexpr int kPointerZOrder = 1000;
// In a layer of the scene it lies above the layers beneath but under the screens opened in that
// layer later (the bag panel over the home's way out).
constexpr int kLayerPointerZOrder = -1;

// The hand shown now, what it points at, and the step's child number.
struct Pointer {
    std::weak_ptr<engine::Node> hand;
    mvc::View* view = nullptr;  // the hand's view; valid while `hand` is alive
    std::weak_ptr<engine::Node> target;
    std::optional<int> index;
};

Pointer& pointer() {
    static Pointer shown;
    return shown;
}

engine::Vec2 offsetOf(const staticData::GuideStep& step) {
    if (!step.pos) return {};
    return {static_cast<float>(step.pos->x), static_cast<float>(step.pos->y)};
}

// Where the hand goes for the step: its parent and its position there.
struct Placement {
    engine::Node* parent = nullptr;
    engine::Vec2 at;
    int z = kPointerZOrder;
};

std::optional<Placement> placementFor(engine::Node& target, const staticData::GuideStep& step) {
    const engine::Vec2 offset = offsetOf(step);
    if (step.top) {
        mvc::View* scene = util::getScene();
        engine::Node* host = scene ? findNamed(*scene, *step.top) : nullptr;
        if (!host) return std::nullopt;
        // Target and host may sit in different branches of the tree, so the offset point goes from
        // the target's space to world space and then into the host's.
        return Placement{host, host->convertToNodeSpace(target.convertToWorldSpace(offset)),
                         kLayerPointerZOrder};
    }
    engine::Node* parent = target.parent();
    if (!parent) return std::nullopt;
    if (step.index) {
        engine::Node* child = childAt(target, *step.index);
        if (!child) return std::nullopt;
        // The hand becomes a sibling of the target, not of the child, so the child's point is
        // converted into the space of the target's parent.
        return Placement{parent, parent->convertToNodeSpace(child->convertToWorldSpace(offset))};
    }
    // No conversion here: the target's position is already in its parent's space.
    return Placement{parent, target.position() + offset};
}

}  // namespace

engine::Node* findNamed(mvc::View& view, const std::string& name) {
    if (view.getResourceUI()) return view.ui(name);
    // Breadth first, so the match nearest the root wins; the view's own node is never compared.
    std::deque<engine::Node*> level{&view.node()};
    while (!level.empty()) {
        engine::Node* node = level.front();
        level.pop_front();
        for (const auto& child : node->children()) {
            if (child->name() == name) return child.get();
            level.push_back(child.get());
        }
    }
    return nullptr;
}

bool usable(const engine::Node* node) {
    return node && node->isRunning() && node->isVisible();
}

engine::Node* childAt(const engine::Node& node, int index) {
    const auto& children = node.children();
    // With three children, 1 gives the first and 3 the last, while 0 and 4 give null.
    if (index < 1 || static_cast<std::size_t>(index) > children.size()) return nullptr;
    return children[static_cast<std::size_t>(index) - 1].get();
}

bool showPointer(engine::Node& target, const staticData::GuideStep& step) {
    Pointer& shown = pointer();
    auto hand = shown.hand.lock();
    // A hand without a parent has left the screen and counts as gone. Only target and child number
    // are compared, so a step differing just in offset or scale keeps the present hand.
    if (hand && hand->parent() && shown.target.lock().get() == &target && shown.index == step.index)
        return false;
    // The old hand goes before the new placement is known, so each failure below leaves no hand
    // recorded.
    closePointer();
    if (!target.isRunning()) return false;
    auto placement = placementFor(target, step);
    mvc::AppBase* app = util::getApp();
    if (!placement || !app) return false;
    std::shared_ptr<mvc::View> guide;
    try {
        guide = app->createView(kGuideScreen);
    } catch (const std::exception& error) {
        engine::log::error(std::string("guide: ") + error.what());
        return false;
    }
    engine::Node& node = guide->node();
    placement->parent->addChild(guide->nodePtr(), placement->z);
    node.setPosition(placement->at);
    node.setScale(static_cast<float>(step.scale.value_or(1)));
    shown = Pointer{guide->nodePtr(), guide.get(), target.weak_from_this(), step.index};
    return true;
}

void closePointer() {
    Pointer& shown = pointer();
    auto hand = shown.hand.lock();
    mvc::View* view = shown.view;
    // Emptied before the animation starts, so a hand that is still fading out no longer counts as
    // the one shown.
    shown = Pointer{};
    if (hand && hand->parent() && view) util::playClose(*view);
}

void hidePointerOutside(const engine::Node& screen) {
    Pointer& shown = pointer();
    auto hand = shown.hand.lock();
    if (!hand || !hand->parent()) return;
    // The walk starts at the hand's parent, so a hand attached directly to the screen's node also
    // counts as inside.
    for (const engine::Node* up = hand->parent(); up; up = up->parent())
        if (up == &screen) return;
    shown = Pointer{};
    hand->removeFromParent();
}

void forgetPointer() {
    pointer() = Pointer{};
}

}  // namespace ctr::guide
