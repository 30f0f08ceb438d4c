#pragma once
// The loot dialog ("Dialog.VictoryDialog", lower layer) over the register box:
// the player takes what fits into the bag or leaves the rest.

#include <functional>
#include <string>

#include "app/util/LangText.h"

namespace ctr::screens {

// The screen name of the loot dialog.
inline constexpr const char* kVictoryDialog = "Dialog.VictoryDialog";

class LootScreen {
public:
    virtual ~LootScreen() = default;
    // Replaces the title (the interface text `win`).
    virtual LootScreen& setTitle(const lang::LangText& title) = 0;
    // Called exactly once when the dialog leaves the screen, whichever way it
    // goes (Get, its close button, closeAllDialog, the scene being replaced), so
    // a flow waiting on it never hangs.
    virtual LootScreen& setListener(std::function<void()> listener) = 0;
};

}  // namespace ctr::screens
