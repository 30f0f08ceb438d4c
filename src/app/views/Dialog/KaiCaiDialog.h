#pragma once
// The gathering dialog of one spot of the current place: units left, regrowth, hours, the cost
// of one gathering as it is charged (after the learned reductions) and its yield; its button
// gathers one unit into the tray, from which Get takes the goods into the bag.
//
// Layout nodes (besides TrayDialog's): `Panel_1_0` / `Image_67` (information panel), captions
// `Text_2_0`, `Text_2_0_0`, `Text_2_0_2_0`, `Text_2_0_2`, `Text_2_0_1`, values `Amount`,
// `GrowSpeed`, `Time`, `Require` (RichText), `ItemGet` (RichText); hidden `btnOK` ("onOK"),
// `btnGet` ("onGet"), `ItemGet_1`, `Require_1`, `ItemGet1`, `Require1`.

#include <optional>
#include <string>

#include "app/controllers/guide/GuideScreens.h"
#include "app/models/staticData/PlaceRows.h"
#include "app/views/Dialog/TrayDialog.h"

namespace views {

class KaiCaiDialog : public TrayDialog, public ctr::guide::KeyedDialog {
public:
    static constexpr mvc::Resource<KaiCaiDialog> RESOURCE_FILENAME{"Dialog.KaiCaiDialog"};
    static constexpr const char* kScreen = "Dialog.KaiCaiDialog";
    static void describe(mvc::Methods<KaiCaiDialog> m) { TrayDialog::describe(m); }

    // Shows the spot (its key and its record of the current place) and returns the dialog.
    KaiCaiDialog& setKey(const std::string& key, const staticData::Spot& spot);
    // The spot shown, for the tutorial's steps.
    std::string guideKey() const override { return key_; }
    // Units left at the spot now.
    double unitsLeft() const;

protected:
    // Gathering: a toast when the cost cannot be paid (first) or nothing is left, else the listener.
    void onOK() override;
    void onGet() override;
    void languagePass() override;
    void refreshParts() override;

private:
    std::string key_;
    std::optional<staticData::Spot> spot_;
};

}  // namespace views
