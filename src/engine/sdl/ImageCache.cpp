/*
 * Turns image paths into textures for one renderer and remembers each outcome, failures included.
 * A first request resolves the path, decodes the file into a surface and uploads that; later ones
 * are answered from the map until clear.
 */
#include "engine/sdl/ImageCache.h"

#include <SDL_image.h>

#include <mutex>
#include <optional>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/storage/FileSystem.h"

namespace engine {
namespace {

// Once per path for the whole process: off-screen renders make a cache each.
void reportOnce(const std::string& path, const std::string& why) {
    // Shared by all caches, so the lock covers both the set and the log call.
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(path).second) log::error("image: " + path + ": " + why);
}

std::optional<std::string> resolve(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return FileSystem::instance().fullPath(path);
}

}  // namespace

const ImageCache::Image* ImageCache::get(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second.texture ? &it->second : nullptr;
    // Stored before anything can fail: an early return leaves an empty texture, which later calls
    // read as a known failure. Rehashing does not move unordered_map elements, so returned
    // pointers last until clear.
    Image& slot = images_[path];
    std::optional<std::string> full = resolve(path);
    if (!full) {
        reportOnce(path, "file not found");
        return nullptr;
    }
    SurfacePtr surface(IMG_Load(full->c_str()));
    if (!surface) {
        reportOnce(path, std::string("cannot load: ") + IMG_GetError());
        return nullptr;
    }
    slot.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!slot.texture) {
        reportOnce(path, std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(slot.texture.get(), SDL_ScaleModeLinear);
    slot.width = surface->w;
    slot.height = surface->h;
    return &slot;
}

}  // namespace engine
