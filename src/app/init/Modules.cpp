#include "app/init/Modules.h"

#include "app/controllers/ModelServices.h"
#include "app/controllers/dungeon/DungeonController.h"
#include "app/controllers/effect/Effect.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/guide/Guide.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/questicon/QuestIcon.h"
#include "app/controllers/remind/Rules.h"
#include "app/controllers/updator/Updator.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/sdks/sdk.h"
#include "app/util/async.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/sdkManager.h"
#include "app/util/smart.h"
#include "app/views/Common/Remind.h"
#include "app/views/Common/WidgetSeams.h"
#include "engine/storage/KeyValueStore.h"

namespace app {

void loadModules() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    // The resource-update controller comes before every game module.
    ctr::updator::setup(engine::userDataFolder().path);
    // util comes first and needs no set-up: the application registers itself with it.
    event::setup();
    async::setup();
    audio::setup();
    lang::setup();
    // The older bridge table loads before the registry that took over its work.
    sdk::setup();
    sdkManager::setup();
    smart::setup();
    // The controllers (init, notice, player, fight, dungeon, memory, event, remind,
    // quest, effect, statistics, guide) keep only run-time values that start empty:
    // they need no load-time set-up and are reached by name at call time.
    // The fight controller puts itself behind the seam the other rules call.
    ctr::fight::setup();
    // The dungeon's rooms are reached through its seam: travel empties them on entry.
    ctr::dungeon::install(ctr::dungeon::DungeonController::create());
    // Badges and quest icons follow the badge and quest icon rules; the fly-to-bag queue
    // forgets what no cell can take after every item change.
    ctr::remind::installRules<views::Remind>(views::setRemindRule);
    ctr::questicon::installQuery<views::QuestFlags>(views::setQuestQuery);
    ctr::effect::setup();
    // Completed achievements are announced through the toast queue, not only the console.
    ctr::notice::setup();
    // The design registry starts empty until a game loads its tables.
    mdr::setup();
    // The game save's rules answer through the settings save and the controllers.
    ctr::bindModelServices();
    // The button rows point the tutorial at the buttons they rebuilt.
    views::setGuideRefresh(ctr::guide::refreshGuideView);
    // The run-time state starts fresh; the network client comes with the platform services.
}

}  // namespace app
