#include "engine/skeleton/SkeletonCache.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/storage/FileSystem.h"

namespace engine::skeleton {

SkeletonCache& SkeletonCache::instance() {
    static SkeletonCache cache;
    return cache;
}

std::shared_ptr<const SkeletonData> SkeletonCache::load(const std::string& file, std::string* error) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second;
    std::optional<std::string> text = FileSystem::instance().readText(file);
    if (!text) {
        // The file system has already logged which folders it searched.
        if (error) *error = file + ": skeleton file cannot be read";
        return nullptr;
    }
    std::string why;
    std::shared_ptr<const SkeletonData> data = parseSkeleton(*text, file, &why);
    if (!data) {
        log::error(why);
        if (error) *error = why;
        return nullptr;
    }
    entries_[file] = data;
    return data;
}

}  // namespace engine::skeleton
