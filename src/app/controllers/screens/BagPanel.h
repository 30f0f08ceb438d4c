#pragma once
// The bag panel ("Bag.BagView", the scenes' bag layer) as the main scene drives
// it: shown with or without its dimming mask; a tap on the mask sends `onBagHide`
// and the scene closes it.

namespace ctr::screens {

// The screen name of the bag panel.
inline constexpr const char* kBagView = "Bag.BagView";

class BagPanel {
public:
    virtual ~BagPanel() = default;
    // Shows or hides the dimming mask (shown as laid out).
    virtual void showMask(bool show) = 0;
};

}  // namespace ctr::screens
