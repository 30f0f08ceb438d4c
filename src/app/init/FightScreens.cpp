/*
 * Registers the dungeon views and the dialogs around a fight, such as victory, death and robbers,
 * under their module names in the registry passed in.
 */
#include "app/init/Screens.h"
#include "app/views/Dialog/DeathDialog.h"
#include "app/views/Dialog/FightDialog.h"
#include "app/views/Dialog/JumpDungeonDialog.h"
#include "app/views/Dialog/RobberDialog.h"
#include "app/views/Dialog/VictoryDialog.h"
#include "app/views/Place/Dungeon.h"
#include "app/views/Place/DungeonItem.h"
#include "app/views/Place/Dungeon_old.h"

namespace app {

void addFightScreens(mvc::ViewRegistry& registry) {
    // Dungeon and Dungeon_old are separate classes with a key each, so both can be found by name
    // and neither replaces the other.
    registry.add<views::Dungeon>("app.views.Place.Dungeon")
        .add<views::Dungeon_old>("app.views.Place.Dungeon_old")
        .add<views::DungeonItem>("app.views.Place.DungeonItem")
        .add<views::JumpDungeonDialog>("app.views.Dialog.JumpDungeonDialog")
        .add<views::FightDialog>("app.views.Dialog.FightDialog")
        .add<views::VictoryDialog>("app.views.Dialog.VictoryDialog")
        .add<views::DeathDialog>("app.views.Dialog.DeathDialog")
        .add<views::RobberDialog>("app.views.Dialog.RobberDialog");
}

}  // namespace app
