#pragma once
// The main views of the main scene (`ctr::player`): home, the world map and the
// dungeon take turns in its main area. Showing one records where the player is;
// the Return button goes back to the map or home; going home settles the player
// in and saves.

#include <optional>
#include <string>

namespace ctr::player {

// Screen names of the main views.
inline constexpr const char* kHomeView = "Home.HomeView";
inline constexpr const char* kPlaceMap = "Place.PlaceMap";
inline constexpr const char* kDungeonView = "Place.Dungeon";
// The place screen opened on arrival.
inline constexpr const char* kCityView = "Place.CityView";

// Shows a main view (dispatches `onEnterView` with its name as a std::string) and records the
// position it stands for; home also reports what thieves took while the player was away.
void enterView(const std::string& viewName);
// The Return button: not from the dungeon's entrance (a toast); back to the map from a place;
// otherwise the journey home and a save request.
void goBack();
// Shows home after arrival, a revival or a return scroll, with a save request and its toast.
void goHome();
// Enters the dungeon at its first floor with no room open, and closes the place screen.
void goToDunguen();
// Enables or disables the Return button (dispatches `onEnableGoBack` with the flag as a bool).
void enableGoBack(bool flag);
// The completion of the return scroll: the dungeon counters back to the first floor, every
// dialog closed and home shown. A hero who died during the scroll's wait stays where he fell
// with his death screen open.
void returnByScroll();

// The world map's first look in a game: marks the warning read and saves at once, so the warning
// shows once per game even if the game ends right now. True the first time.
bool firstMapVisit();
// Marks an open place as revealed on the world map; false when it is not open or was revealed
// already. Marked before its reveal plays, so no other reveal pass takes the same place.
bool revealPlace(const std::string& key);

// The main view shown now and the one shown before it, as screen names; they live for the
// whole run, across games.
const std::optional<std::string>& curView();
const std::optional<std::string>& lastView();

}  // namespace ctr::player
