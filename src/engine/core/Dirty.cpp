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
uint64_t g_generation = 1;

void markWhole() {
    g_dirty = g_whole = true;
    g_nodes.clear();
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
    // A node no shared owner holds cannot be found again at the draw.
    if (ref.expired() || g_nodes.size() >= kMaxDamagedNodes) return markWhole();
    g_nodes.push_back(std::move(ref));
}

bool consumeDirty() {
    bool was = g_dirty;
    g_dirty = g_whole = false;
    g_nodes.clear();
    return was;
}

bool isDirty() {
    return g_dirty;
}

Damage consumeDamage() {
    Damage d{g_dirty, g_whole, std::move(g_nodes)};
    g_dirty = g_whole = false;
    g_nodes.clear();
    return d;
}

std::optional<Rect> damagedArea(const Damage& damage) {
    if (damage.whole) return std::nullopt;
    std::optional<Rect> area;
    for (const auto& ref : damage.nodes) {
        auto node = ref.lock();
        // Gone since: whatever removed it from the tree asked for the whole picture.
        if (!node) continue;
        std::optional<Rect> now;
        if (!node->boxNow(now)) return std::nullopt;
        std::optional<Rect> changed = node->drawnBox();
        if (now) {
            changed = changed ? unite(*changed, *now) : *now;
            node->coverInDrawnBoxes(*now);
        }
        if (!changed) continue;
        if (underOpaqueCover(*node, *changed)) continue;
        area = area ? unite(*area, *changed) : *changed;
    }
    if (!area) return Rect{};
    return area;
}

uint64_t treeGeneration() {
    return g_generation;
}
void bumpTreeGeneration() {
    ++g_generation;
    markWhole();
}

}  // namespace engine
