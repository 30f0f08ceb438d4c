#pragma once
// The game-flow screens the rules only open: each reports back by calling the
// player controller, never through a listener.
//  - name entry: refuses an empty, filtered or over-long name; otherwise closes,
//    reports "inputName" to the funnel and calls ctr::player::inputName(name);
//  - profession carousel: OK closes and calls ctr::player::selectProfession(key);
//  - opening story: the second tap closes it and reports "curtain" to the funnel;
//  - ending story: a tap closes it and asks kChooseDesc; 0 calls
//    ctr::player::finishGame, 1 keeps playing.

namespace ctr::screens {

// Screen names of the game-flow dialogs.
inline constexpr const char* kInputNameDialog = "Dialog.InputNameDialog";
inline constexpr const char* kSelectProfessionDialog = "Dialog.SelectProfessionDialog";
inline constexpr const char* kDaiRuDialog = "Dialog.DaiRuDialog";
inline constexpr const char* kEndDialog = "Dialog.EndDialog";

// Scene names the rules enter.
inline constexpr const char* kCoverScene = "CoverScene";
inline constexpr const char* kMainScene = "MainScene";

}  // namespace ctr::screens
