#pragma once
// One building of the home screen: bright once owned, dimmed while it can be
// built, hidden while the building it depends on is missing, with a flashing
// to-do badge. A tap opens the building's own screen or the build confirmation.
// The home screen builds every tile on the layout its BUILDING row names.
//
// Tile layout nodes: `View` (root, at the tile's point), `Btn` (the building,
// "onClick"), `Icon` (an image for the building's icon, in the upper part), `Name` (the
// building's name in a band below the icon), `Info` (an embedded
// `Common.Remind` on `Common.RemindFlash`).
// Events: `onBuildData`, `onRemindChange` (full refresh), `onItemChange` (badge),
// `onLanguage` (the name).

#include <string>

#include "app/views/Home/BuildingStatus.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class HomeItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<HomeItem> RESOURCE_FILENAME{"Home.HomeItem"};
    // The screen name every tile is created under.
    static constexpr const char* kScreen = "Home.HomeItem";
    static void describe(mvc::Methods<HomeItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Binds the tile to a BUILDING key; called once, before the tile enters.
    void setBuildType(const std::string& key);
    // The building key the tile stands for.
    const std::string& key() const { return key_; }
    // The building's status in the game save now.
    BuildingStatus checkStatus() const;

protected:
    void onCreate() override;
    void onEnterView() override { refresh(); }

private:
    // A tap: the building's own screen when owned, the build confirmation while buildable.
    void onClick();
    // Buildings or reminders changed: the whole tile again.
    void onBuildData() { refresh(); }
    void onRemindChange() { refresh(); }
    // Boxes changed: only the badge (a cost may have become payable).
    void onItemChange() { refreshBadge(checkStatus()); }
    // The name follows the language.
    void onLanguage() { showName(); }
    // Writes the BUILDING row's name on the tile.
    void showName();
    // Look, visibility and badge from the building's status.
    void refresh();
    // Shows or hides the badge by the building's status.
    void refreshBadge(BuildingStatus status);

    std::string key_;
};

}  // namespace views
