#include "app/views/Dialog/JumpDungeonDialog.h"

#include <algorithm>

#include "app/controllers/dungeon/DungeonApi.h"
#include "app/models/gameData/Current.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "app/views/Common/NumUpDown.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"

namespace views {

void JumpDungeonDialog::onEnterView() {
    // The rope leads below the first floor, where the player stands: a jump to it would spend the
    // rope for a fresh room and no progress.
    const int deepest = std::max(ctr::dungeon::kFirstJumpFloor, mdl::current().dungeon.deepest);
    if (auto* picker = ui<NumUpDown>("FileNode_1"))
        picker->setMinValue(ctr::dungeon::kFirstJumpFloor).setMaxValue(deepest).setValue(deepest);
    lang::setText(ui("Desc"), uiText("jump_desc"));
    lang::setText(ui("btnOK"), uiText("jump"));
}

int JumpDungeonDialog::chosenFloor() const {
    const auto* picker = ui<NumUpDown>("FileNode_1");
    return picker ? picker->getValue() : ctr::dungeon::kFirstJumpFloor;
}

void JumpDungeonDialog::onOK() {
    if (done_ || isClosing()) return;
    done_ = true;
    if (auto* rules = ctr::dungeon::controller()) rules->useItemStair(chosenFloor());
    close();
}

bool JumpDungeonDialog::onClose() {
    if (done_ || isClosing()) return true;
    done_ = true;
    util::playClose(*this);
    return true;
}

}  // namespace views
