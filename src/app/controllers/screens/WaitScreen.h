#pragma once
// The wait overlay ("Dialog.WaitDialog", top layer) through which a timed action
// passes its hours: it runs for some seconds and then calls back once.

#include <functional>
#include <string>

namespace ctr::screens {

// The screen name of the wait overlay.
inline constexpr const char* kWaitDialog = "Dialog.WaitDialog";

class WaitScreen {
public:
    virtual ~WaitScreen() = default;
    // Shows the WAIT_KEY text of the key and its sound, fills its bar over the
    // seconds, then plays its close animation and calls done. It cannot be dismissed.
    virtual WaitScreen& setKey(const std::string& waitKey, double seconds, std::function<void()> done) = 0;
};

}  // namespace ctr::screens
