#pragma once
// The temperature dialog, opened from the status bar's thermometer: the seven
// body-temperature bands with the reading that marks each (Celsius, or in
// English Fahrenheit) in the band's colour, and its effect. Its close button has
// no handler of its own, so it closes with the fade and plays no click.
//
// Layout nodes: `ly`, `BG` (touch-taking veils), `Panel_1` (faded), the plate
// `FileNode_2` (`Text_13`, `btnClose` -> "onClose"), `List`. Ranges "show", "close".

#include "packages/mvc/ViewBase.h"

namespace views {

class TempDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<TempDialog> RESOURCE_FILENAME{"Dialog.TempDialog"};
    // The bands it lists.
    static constexpr int kBands = 7;

protected:
    void onEnterView() override;
};

}  // namespace views
