#include "engine/core/Dirty.h"

#include "engine/core/Cover.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Past this many nodes in one frame, telling them apart costs more than it saves.
constexpr size_t kMaxDamagedNodes = 64;

bool g_dirty = true;
bool g_whole = true;
std::vector<std::weak_ptr<const Node>> g_nodes;
std::vector<Rect> g_areas;
uint64_t g_generation = 1;

void markWhole() {
    g_dirty = g_whole = true;
    g_nodes.clear();
    g_areas.clear();
}

}  // namespace

void markDirty() {
    markWhole();
}

void markDirty(const Node& node) {
    if (!node.isVisible()) return;
    markShownOrHidden(node);
}

void markShownOrHidden(const Node& node) {
    if (node.parent() && !node.parent()->isVisibleInTree()) return;
    g_dirty = true;
    if (g_whole) return;
    std::weak_ptr<const Node> ref = node.weak_from_this();
    if (ref.expired()) {
        // In no tree (as while it is being made): it shows nowhere until it is added to one.
        if (!node.parent()) return;
        // Held only by its parent's raw pointer: it cannot be found again at the draw.
        return markWhole();
    }
    if (g_nodes.size() >= kMaxDamagedNodes) return markWhole();
    g_nodes.push_back(std::move(ref));
}

void markDrawnBox(const Node& node) {
    if (!node.isVisibleInTree() || !node.drawnBox()) return;
    g_dirty = true;
    if (g_whole) return;
    if (g_areas.size() >= kMaxDamagedNodes) return markWhole();
    Rect area = *node.drawnBox();
    if (std::optional<Rect> clip = node.ancestorClip()) {
        std::optional<Rect> shown = intersection(area, *clip);
        if (!shown) return;
        area = *shown;
    }
    g_areas.push_back(area);
}

bool consumeDirty() {
    bool was = g_dirty;
    g_dirty = g_whole = false;
    g_nodes.clear();
    g_areas.clear();
    return was;
}

bool isDirty() {
    return g_dirty;
}

Damage consumeDamage() {
    Damage d{g_dirty, g_whole, std::move(g_nodes), std::move(g_areas)};
    g_dirty = g_whole = false;
    g_nodes.clear();
    g_areas.clear();
    return d;
}

std::optional<std::vector<Rect>> damagedAreas(const Damage& damage) {
    if (damage.whole) return std::nullopt;
    std::vector<Rect> areas = damage.areas;
    for (const auto& ref : damage.nodes) {
        auto node = ref.lock();
        // Gone since: it marked where it was drawn as it left the tree.
        if (!node) continue;
        std::optional<Rect> now;
        if (!node->boxNow(now)) return std::nullopt;
        std::optional<Rect> changed = node->drawnBox();
        // Where it was drawn inside a clip, the clip cut it off.
        if (changed) {
            if (std::optional<Rect> clip = node->ancestorClip()) changed = intersection(*changed, *clip);
        }
        if (now) {
            changed = changed ? unite(*changed, *now) : *now;
            node->coverInDrawnBoxes(*now);
        }
        if (!changed) continue;
        if (underOpaqueCover(*node, *changed)) continue;
        areas.push_back(*changed);
    }
    return areas;
}

std::optional<Rect> damagedArea(const Damage& damage) {
    const std::optional<std::vector<Rect>> areas = damagedAreas(damage);
    if (!areas) return std::nullopt;
    std::optional<Rect> all;
    for (const Rect& r : *areas) all = all ? unite(*all, r) : r;
    return all.value_or(Rect{});
}

uint64_t treeGeneration() {
    return g_generation;
}
void bumpTreeGeneration() {
    ++g_generation;
}

}  // namespace engine
