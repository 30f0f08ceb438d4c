#pragma once
// The rewarded-video button of the home screen: its animation shows whether
// the advert bridge has a video ready; a tap plays it, or says that none is.
// The reward itself comes from the bridge (ctr::player::adsSuccess). Hidden on
// Android and wherever no advert service exists (the desktop).
//
// Layout nodes: `btnAD` (the button, "onClick"), `Sprite_1` (television),
// `Sprite_2` (bubble). Ranges 'on' and 'off', both played looping.
// Events: `onADReady`.

#include "packages/mvc/ViewBase.h"

namespace views {

class AD : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<AD> RESOURCE_FILENAME{"Home.AD"};
    static void describe(mvc::Methods<AD> m) { m.add(WH_CALLBACK(onClick)); }

    // The ready state read at the last refresh.
    bool isOn() const { return isOn_; }

protected:
    void onCreate() override;
    void onEnterView() override { refresh(); }

private:
    // A tap: plays the ready video, or toasts that none is ready; then refreshes.
    void onClick();
    // The bridge fetched a video or failed to.
    void onADReady() { refresh(); }
    // Reads the bridge's ready state and restarts the matching range.
    void refresh();

    bool isOn_ = false;
};

}  // namespace views
