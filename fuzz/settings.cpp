// The settings save as the game meets it at start-up: whatever text is stored
// loads or is kept aside, and loaded settings write a text that loads the same.

#include "FuzzSupport.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::shared_ptr<engine::KeyValueStore> memoryStore() {
    fuzz::silence();
    mdr::setMultiLanguage(true);
    std::shared_ptr<engine::KeyValueStore> store = engine::KeyValueStore::open(":memory:");
    mdl::installStore(store);
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::shared_ptr<engine::KeyValueStore> store = memoryStore();
    const std::string stored(fuzz::text(data, size));
    store->remove(mdr::kUnreadableKey);
    store->set(mdr::kStorageKey, stored);
    mdr::init();
    if (!mdr::load()) {
        if (!stored.empty() && store->get(mdr::kUnreadableKey) != stored)
            fuzz::fault("an unreadable settings save was not kept aside");
        return 0;
    }
    const mdr::RomData loaded = mdr::data();
    if (!mdr::save()) fuzz::fault("loaded settings could not be saved");
    const std::string written = store->get(mdr::kStorageKey);
    mdr::init();
    if (!mdr::load()) fuzz::fault("saved settings do not load");
    if (!(mdr::data() == loaded)) fuzz::fault("saved settings load as others");
    if (!mdr::save() || store->get(mdr::kStorageKey) != written) fuzz::fault("settings write another text");
    return 0;
}
