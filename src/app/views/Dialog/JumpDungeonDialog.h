#pragma once
// The rope jump: a floor from 1 to the deepest reached, starting at the deepest;
// OK ties the rope and drops there (the rules use the rope) and closes at once,
// the close button uses nothing. Taps during the close fade do nothing.
//
// Layout nodes: `ly`, `BG`, `Panel_1` (body), plate `FileNode_2` (`btnClose` ->
// "onClose"), `Desc`, `btnOK` ("onOK"), `FileNode_1` (Common.NumUpDown).
// Ranges "show" and "close".

#include "packages/mvc/ViewBase.h"

namespace views {

class JumpDungeonDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<JumpDungeonDialog> RESOURCE_FILENAME{"Dialog.JumpDungeonDialog"};
    static void describe(mvc::Methods<JumpDungeonDialog> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose));
    }

    // Jumps to the chosen floor and closes.
    void onOK();
    // The close button: nothing is used; the view base fades the dialog out.
    bool onClose();
    // The floor the picker shows.
    int chosenFloor() const;

protected:
    void onEnterView() override;

private:
    bool done_ = false;
};

}  // namespace views
