#pragma once
// Small services every part of the game uses: the way to the application and
// the current scene, one-shot delays bound to the scene, closing a view with
// its close animation, two table helpers, filling lists with rich-text chips,
// a time-window test, the scenes' key listener, platform tests and the two
// calls across the bridge to the phone's native code.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/native/NativeBridge.h"
#include "engine/storage/Json.h"

namespace engine {
class Node;
}
namespace mvc {
class AppBase;
class View;
}  // namespace mvc

namespace util {

// Registers the application (its constructor does, before any scene exists); null forgets it.
void setApp(mvc::AppBase* app);
// The application; null before it registered.
mvc::AppBase* getApp();
// The current scene view; null before the first scene.
mvc::View* getScene();

// Runs fn once after the seconds (0: on the next frame, never now) on the current
// scene: replacing the scene drops it. Without a scene nothing is scheduled
// (a console line) and the answer is 0.
engine::Scheduler::Id delay(double seconds, std::function<void()> fn);

// A deep copy of an object or array; nothing for any other value.
std::optional<engine::json::Json> tableCopy(const engine::json::Json& value);
// The entries of an array that are not the empty string, in order; an empty
// array for anything that is not an array.
engine::json::Json tableClear(const engine::json::Json& list);

// Plays the view's "close" animation and closes it when it ends; at once without one.
void playClose(mvc::View& view);

// The font runs of a text as written ("<font ...>...</font>" with no other tag
// inside), in text order; plain text and image runs are skipped. The rich-text
// markup reads runs by the same rule; list fillers give each run its own chip.
std::vector<std::string> fontRuns(std::string_view text);

// One "Common.ItemList" chip per font run of the text, added to the container
// (emptied first when asked). A text without font runs leaves the container as
// it is, even when clearing was asked; a null container does nothing.
void fillTableView(engine::Node* container, const std::string& text, bool clearFirst);
// The same with "Common.ItemList_Place" chips (the place screen's texts).
void fillTableViewPlace(engine::Node* container, const std::string& text, bool clearFirst);
// The same with "Common.ItemType" chips (item effect texts).
void fillTableViewNew(engine::Node* container, const std::string& text, bool clearFirst);

// Whether time lies in [from, to); when to <= from the window wraps midnight
// (time >= from or time < to), so equal bounds cover every time.
bool isTimeBetween(double time, double from, double to);

// Installs the key listener on the current scene: back dispatches `onKeyBack`,
// menu writes "MENU clicked!", F1 and F2 step the language back and forth.
void doKeyPressed();

// Whether the native side is Android, or an iPhone or iPad.
bool isAndroid();
bool isIOS();

// One command into the phone's native code; its answer, or nothing (always
// nothing on the desktop). Only the bridge id and command reach the console.
std::optional<std::string> nativeBridge(const engine::BridgeMessage& message);
// Registers the function the native side calls back; none given means the bridge
// registry's callBack. Writes whether it took (on the desktop it never does).
void registerBridgeCallBack(std::optional<engine::NativeBridge::Callback> callback = std::nullopt);

}  // namespace util
