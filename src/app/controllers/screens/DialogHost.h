#pragma once
// What the rules ask of a scene that hosts dialogs (the main scene, the cover):
// open a screen by name in one of its layers, remembered under that name, and
// close remembered dialogs. Controllers reach it through host() and configure
// the returned dialog through the contract of its screen (see screenAs).

#include <memory>
#include <string>

#include "packages/mvc/View.h"

namespace ctr::screens {

// A scene with dialog layers. Each open dialog is remembered under its screen
// name, one entry per name: a later dialog of a name replaces the entry while the
// earlier one stays on screen.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    // Creates the screen by name in the lower dialog layer, remembers it and tells
    // the tutorial; answers the dialog so its setters can be chained.
    virtual std::shared_ptr<mvc::View> showDialog(const std::string& name) = 0;
    // The same in the top dialog layer (wait overlay, death screen, confirmations).
    virtual std::shared_ptr<mvc::View> showTopDialog(const std::string& name) = 0;
    // The same in the bag panel layer.
    virtual std::shared_ptr<mvc::View> showBottom(const std::string& name) = 0;
    // The same in the status layer, without telling the tutorial.
    virtual std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) = 0;
    // Plays the close animation of the dialog remembered under the name and forgets
    // it; nothing when none is remembered.
    virtual void closeDialog(const std::string& name) = 0;
    // Closes and forgets every remembered dialog.
    virtual void closeAllDialog() = 0;
    // The dialog remembered under the name, or null.
    virtual mvc::View* findDialog(const std::string& name) const = 0;
    // Closes the bag panel when it is open.
    virtual void onBagHide() = 0;
    // Shows the bag panel (reusing an open one), with its dimming mask unless noMask.
    virtual void onBagShowNow(bool noMask) = 0;
};

// The current scene as a dialog host; null before a scene runs or when the
// running scene hosts no dialogs.
DialogHost* host();

// The dialog as the contract T of its screen; null when it is none or does not offer T.
template <class T>
T* screenAs(const std::shared_ptr<mvc::View>& dialog) {
    return dynamic_cast<T*>(dialog.get());
}

}  // namespace ctr::screens
