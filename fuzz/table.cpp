// One design table (the workshop recipes) read from the fuzzer's text beside
// the shipped rest: loading and checking the whole registry never crashes, and
// what cannot be read is reported as findings.

#include <map>

#include "FuzzSupport.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/Validate.h"

namespace {

constexpr const char* kFuzzedTable = "data/build/MAKE.json";

// Every file read once from the source tree, then served from memory.
struct Files {
    staticData::FileSource shippedFiles = staticData::folderFiles(WH_RESOURCE_ROOT "/res");
    std::map<std::string, std::optional<std::string>> cache;

    const std::optional<std::string>& read(const std::string& relative) {
        auto it = cache.find(relative);
        if (it == cache.end()) it = cache.emplace(relative, shippedFiles.read(relative)).first;
        return it->second;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Files files = (fuzz::silence(), Files{});
    const std::string fuzzed(fuzz::text(data, size));
    staticData::FileSource source;
    source.read = [&](const std::string& relative) -> std::optional<std::string> {
        if (relative == kFuzzedTable) return fuzzed;
        return files.read(relative);
    };
    source.exists = [&](const std::string& relative) {
        return relative == kFuzzedTable || files.read(relative).has_value();
    };
    const staticData::LoadResult loaded = staticData::loadAll(source);
    if (!loaded.registry || !loaded.ui) fuzz::fault("loading gave no registry");
    (void)staticData::checkAll(loaded);
    return 0;
}
