#pragma once
// Image files loaded once per renderer and kept as textures, looked up by the
// path the layout gave. A file that is missing or unreadable is reported once
// per process and then stays absent, so a broken layout costs one line, not
// one line per frame.

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/sdl/SdlHandles.h"

namespace engine {

class ImageCache {
public:
    // A loaded image: its texture and pixel size.
    struct Image {
        TexturePtr texture;
        int width = 0, height = 0;
    };

    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The image for path (absolute, or relative to the game's search roots);
    // null when it cannot be loaded.
    const Image* get(const std::string& path);
    void clear() { images_.clear(); }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Image> images_;  // failed loads stay as empty entries
};

}  // namespace engine
