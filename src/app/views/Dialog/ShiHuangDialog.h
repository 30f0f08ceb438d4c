#pragma once
// The scavenging dialog of the current place: the kinds of finds still lying there with rough
// amounts, the place's scavenging cost (held/needed, never reduced) and its hours; its button
// searches the place once into the tray, from which Get takes the goods into the bag.
//
// Layout nodes (besides TrayDialog's): `Panel_6` / `Image_67` (information panel), captions
// `collect`, `Text_2`, `Text_2_1`, `tvRichText` (TableView of the finds' chips), `Require`
// (RichText), `Time`; hidden `btnOK` ("onOK"), `btnGet` ("onGet"), `Desc`, `Desc1`.

#include <string>

#include "app/views/Dialog/TrayDialog.h"

namespace views {

class ShiHuangDialog : public TrayDialog {
public:
    static constexpr mvc::Resource<ShiHuangDialog> RESOURCE_FILENAME{"Dialog.ShiHuangDialog"};
    static constexpr const char* kScreen = "Dialog.ShiHuangDialog";
    static void describe(mvc::Methods<ShiHuangDialog> m) { TrayDialog::describe(m); }

    // Shows the current place (the key is the opener's, "things") and returns the dialog.
    ShiHuangDialog& setKey(const std::string& key);
    // Units of finds left at the place.
    double findsLeft() const;

protected:
    // Scavenging: a toast when nothing is left (first) or the cost cannot be paid, else the listener.
    void onOK() override;
    void languagePass() override;
    void refreshParts() override;

private:
    std::string key_;
    std::string place_;
};

}  // namespace views
