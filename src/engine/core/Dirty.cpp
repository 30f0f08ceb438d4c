#include "engine/core/Dirty.h"

namespace engine {
namespace {
bool g_dirty = true;
uint64_t g_generation = 1;
}  // namespace

void markDirty() { g_dirty = true; }

bool consumeDirty() {
    bool was = g_dirty;
    g_dirty = false;
    return was;
}

uint64_t treeGeneration() { return g_generation; }
void bumpTreeGeneration() {
    ++g_generation;
    g_dirty = true;
}

}  // namespace engine
