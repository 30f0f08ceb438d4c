#include "support/game/FreshState.h"

#include "app/controllers/ModelServices.h"
#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Travel.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/tempData/TempData.h"
#include "app/util/async.h"
#include "app/util/lang.h"
#include "app/util/smart.h"
#include "engine/storage/KeyValueStore.h"

namespace game_support {

void freshGameServices(std::shared_ptr<engine::KeyValueStore> store) {
    static bool modulesSetUp = false;
    if (!modulesSetUp) {
        modulesSetUp = true;
        async::setup();
        lang::setup();
        mdr::setup();
    }
    // Other tests may have put their own services in place: these are the game's.
    ctr::bindModelServices();
    mdl::installStore(std::move(store));
    mdr::install(nullptr);
    mdt::install(nullptr);
    mdl::install(nullptr);
    ctr::init::installFiles(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    ctr::notice::reset();
    ctr::player::resetTravel();
    // Pooled views of an earlier test's application must not be handed out again.
    smart::setup();
}

}  // namespace game_support
