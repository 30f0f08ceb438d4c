#pragma once
// The name entry's second look (another board, the banner at its upper right, the
// field's placeholder "0"). Nothing opens it; its controls only sound their
// click, and it sets no texts, so its layout's own texts show.
//
// Layout nodes: as `Dialog.InputNameDialog` (`Panel_10`, `newuser`, `Text_1`,
// `input`, `txtName`, `btnOK`, `btnRandom`). Callbacks: onOK, onRandom, onInput.
// Ranges: show, close, onFocus, loseFocus.

#include <optional>
#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class InputNameDialog_new : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<InputNameDialog_new> RESOURCE_FILENAME{"Dialog.InputNameDialog_new"};
    static void describe(mvc::Methods<InputNameDialog_new> m) {
        m.add(WH_CALLBACK(onOK), WH_CALLBACK(onRandom), WH_CALLBACK(onInput));
    }

private:
    // The controls answer with their click sound alone.
    void onOK() {}
    void onRandom() {}
    void onInput() {}
};

}  // namespace views
