#pragma once
// The developer panel (debug mode only): rows of the items the requirement
// lines named lately, each adding an amount to the bag, and four spare save
// slots to keep the running game in and load it back from.
//
// Layout nodes: `BG`, `Panel_2` with the slot buttons (`Button_3`.. "onLoad",
// `Button_3_0`.. "onSave", user data "1" to "4") and `btnClose` ("onClose");
// `Panel_2_0` with `Text_13`; `List`. Events: `onBuildData`.

#include <optional>
#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DebugView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<DebugView> RESOURCE_FILENAME{"Debug.DebugView"};
    static void describe(mvc::Methods<DebugView> m) {
        m.add(WH_CALLBACK(onLoad), WH_CALLBACK(onSave), WH_CALLBACK(onClose));
    }

    // Loads the slot into the running game; an empty slot changes nothing.
    void load(int slot);
    // Writes the running game into the slot.
    void save(int slot);

protected:
    void onCreate() override;
    // Outside debug mode the panel leaves at once; else the rows.
    void onEnterView() override;

private:
    void onLoad(engine::Node*, std::optional<int>, const std::string* slot);
    void onSave(engine::Node*, std::optional<int>, const std::string* slot);
    void onClose() {}
    void onBuildData() { rebuild(); }
    // One row per recorded item key that is not a state.
    void rebuild();
};

}  // namespace views
