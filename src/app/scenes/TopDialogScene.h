#pragma once
// A scene with a single dialog layer, `DialogTop`: the cover and the resource
// update screen. Every dialog, whatever layer a caller asks for, opens there and
// is remembered by screen name in the same bookkeeping the main scene uses.
// These scenes have no bag panel, so its requests do nothing.

#include <memory>
#include <string>

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DialogList.h"
#include "packages/mvc/ViewBase.h"

namespace scenes {

class TopDialogScene : public mvc::ViewBase, public ctr::screens::DialogHost {
public:
    // The screen, created by name and added to `DialogTop`, remembered under its name.
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override;
    // The scene has one dialog layer: the lower, bag and status requests open there too.
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override { return showTopDialog(name); }
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override { return showTopDialog(name); }
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override {
        return showTopDialog(name);
    }
    // Plays the close animation of the dialog remembered under the name and forgets it.
    void closeDialog(const std::string& name) override { dialogs_.close(name); }
    // Closes and forgets every remembered dialog.
    void closeAllDialog() override { dialogs_.closeAll(); }
    // The dialog remembered under the name, or null.
    mvc::View* findDialog(const std::string& name) const override { return dialogs_.find(name); }
    // No bag panel on these scenes.
    void onBagHide() override {}
    void onBagShowNow(bool) override {}

protected:
    // Creates the screen, remembers it and adds it to the named layer of the scene's layout.
    std::shared_ptr<mvc::View> openIn(const std::string& layer, const std::string& name);

private:
    ctr::screens::DialogList dialogs_;
};

}  // namespace scenes
