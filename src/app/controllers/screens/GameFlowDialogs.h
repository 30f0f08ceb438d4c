#pragma once
// The game-flow screens the rules only open: each reports back by calling the
// player controller, never through a listener.
//  - name entry: refuses an empty, filtered or over-long name; otherwise closes,
//    reports "inputName" to the funnel and calls ctr::player::inputName(name);
//  - profession carousel: OK closes and calls ctr::player::selectProfession(key);
//  - opening story: the second tap closes it and reports "curtain" to the funnel;
//  - ending story: a tap closes it and asks kChooseDesc; 0 calls
//    ctr::player::finishGame, 1 keeps playing;
//  - the saves' trouble: why the store cannot be had (mdl::storeProblem), with
//    Retry (ctr::init::retryStore) and Quit, or why the stored game cannot be
//    continued (mdl::lastLoadFailure), with Keep it and quit, and New game, which
//    asks kNewGameLostDesc and on 1 calls ctr::player::newGame.

namespace ctr::screens {

// Screen names of the game-flow dialogs.
inline constexpr const char* kInputNameDialog = "Dialog.InputNameDialog";
inline constexpr const char* kSelectProfessionDialog = "Dialog.SelectProfessionDialog";
inline constexpr const char* kDaiRuDialog = "Dialog.DaiRuDialog";
inline constexpr const char* kEndDialog = "Dialog.EndDialog";
inline constexpr const char* kStoreDialog = "Dialog.StoreDialog";
// The question before a new game replaces a stored game that cannot be continued.
inline constexpr const char* kNewGameLostDesc = "newgame_lost_desc";

// Scene names the rules enter.
inline constexpr const char* kCoverScene = "CoverScene";
inline constexpr const char* kMainScene = "MainScene";

}  // namespace ctr::screens
