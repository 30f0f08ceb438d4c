#pragma once
// The generic confirmation ("Dialog.ContinueDialog") as the rules use it: an
// interface text with OK and Cancel, answering 1 or 0 once and closing itself.

#include <functional>
#include <string>

namespace ctr::screens {

// The screen name of the confirmation.
inline constexpr const char* kContinueDialog = "Dialog.ContinueDialog";

class ConfirmScreen {
public:
    virtual ~ConfirmScreen() = default;
    // Shows the interface text of the key (UI table) with OK and Cancel.
    virtual ConfirmScreen& setKey(const std::string& uiKey) = 0;
    // OK calls the function with 1, Cancel and the close button with 0; the dialog
    // then closes itself through its scene's closeDialog.
    virtual ConfirmScreen& setOKListener(std::function<void(int)> listener) = 0;
};

}  // namespace ctr::screens
