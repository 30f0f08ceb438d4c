#pragma once
// The stand-in for a screen that is not built yet: a dimmed layer with a small
// plate naming the screen and a close button. It fills the layer it opens in,
// so it works as a dialog of any layer and as a main view.
//
// Layout nodes: `Mask` (catches taps), the plate's `Text_13` (title) and
// `btnClose` ("onClose"), `ScreenName` (the screen's full name). Ranges "show", "close".

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class Placeholder : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<Placeholder> RESOURCE_FILENAME{"Common.Placeholder"};
    static void describe(mvc::Methods<Placeholder> m) { m.add(WH_CALLBACK(onClose)); }

protected:
    // Names the screen it stands for: the feature as title, the whole name below.
    void onCreate() override;
    // Takes the size of the layer it was added to.
    void onEnterView() override;

private:
    // Closes by its own name through the scene when the scene remembers it, else by itself.
    bool onClose();
};

}  // namespace views
