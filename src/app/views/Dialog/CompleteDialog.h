#pragma once
// The production confirm of the tool table, the sacrificial stand and the
// herbal rack: the product's name, description, type and properties, a
// quantity picker, what that quantity needs against the bag and the storage
// bin, and the hours the workshop charges for it. Produce tests the bag's room
// and the needs, then hands the quantity to the opener; the dialog stays open
// through any number of orders and follows the boxes on `onBuildData` and
// `onItemChange` (the bottom bar still reaches the equipment screen, whose
// changes would otherwise leave a stale maximum behind).
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_5`, the plate `FileNode_1` with
// `Text_13` and `btnClose` ("onClose"), `Desc`, `Num` (Common.NumUpDown), `btnOK` ("onOK"),
// `Numtxt` (hidden), `Text_2_0`, `Require` (RichText), `Text_3`, `Time`, `TypeDesc`, `Type`,
// `effect`, `TableView` (grid of property chips). Ranges "show", "close".
// Events: `onBuildData`, `onItemChange`, `onLanguage`.

#include <functional>
#include <optional>
#include <string>

#include "app/controllers/player/Production.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class CompleteDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CompleteDialog> RESOURCE_FILENAME{"Dialog.CompleteDialog"};
    static constexpr const char* kScreen = "Dialog.CompleteDialog";
    static void describe(mvc::Methods<CompleteDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // The product (a recipe key of the workshop's table); draws for quantity 1.
    CompleteDialog& setKey(const std::string& key, ctr::player::Workshop workshop);
    // Called with the quantity when Produce passes its tests; closing calls nothing.
    CompleteDialog& setOKListener(std::function<void(int quantity)> listener);

    // The quantity chosen and the largest one offered.
    int quantity() const { return num_; }
    int maxNum() const { return maxNum_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // Room in the bag for the whole order, then the needs of the quantity; then the listener.
    void onOK();
    // The close button: nothing of its own; the view base fades the dialog out.
    void onClose() {}
    void onBuildData() { buildData(); }
    void onItemChange() { buildData(); }
    void onLanguage() { languagePass(); }
    // Headings, and with a key its title, description and everything buildData draws.
    void languagePass();
    // The maximum (what can be paid for a stacking product, the free bag slots for another),
    // the type and the property chips; the picker's clamp redraws the rest.
    void buildData();
    // Needs, hours and Produce's look for the quantity.
    void onChangeValue(int value);

    std::optional<std::string> key_;
    ctr::player::Workshop workshop_ = ctr::player::Workshop::Make;
    std::function<void(int)> okListener_;
    int num_ = 1;
    int maxNum_ = 1;
};

}  // namespace views
