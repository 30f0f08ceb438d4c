#pragma once
// Parsed skeletons by file name, so every node built from one file shares one
// copy of its data. Failures are not kept: a fixed file loads on the next try.

#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class SkeletonCache {
public:
    static SkeletonCache& instance();

    // The skeleton in the file (a name below the search roots), read and parsed on
    // first use. Null when it cannot be read or parsed; the reason goes to the log
    // and, when error is given, there too.
    std::shared_ptr<const SkeletonData> load(const std::string& file, std::string* error = nullptr);
    // Whether the file's data is held.
    bool contains(const std::string& file) const { return entries_.count(file) > 0; }
    // Forgets every entry; nodes keep the data they hold.
    void clear() { entries_.clear(); }

private:
    SkeletonCache() = default;
    std::map<std::string, std::shared_ptr<const SkeletonData>> entries_;
};

}  // namespace engine::skeleton
