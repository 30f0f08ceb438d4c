#pragma once
// One row of the place screen: the way into the dungeon, a person to talk to, a gathering
// spot, the scavenging, the place's enemies or a trader; or, at night, the line saying the
// people are away, which cannot be tapped. A tap hands the row's action on.
//
// Layout nodes: `Btn` (the row, "onClick"), `Text_1` (RichText), `tvRichText` (TableView of the
// enemies' chips), `Text_12` (the away line), `questIcon` (Common.QuestIcon), `Info` (Common.Remind,
// never shown). Events: `onLanguage`, `onPlayerData`, `onItemChange`.

#include <optional>
#include <string>
#include <vector>

#include "packages/mvc/ViewBase.h"

namespace views {

class SingleItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<SingleItem> RESOURCE_FILENAME{"Place.SingleItem"};
    static constexpr const char* kScreen = "Place.SingleItem";
    static void describe(mvc::Methods<SingleItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Binds the row to its kind ("dungeon", "event", "resource", "collect", "mst", "market") and
    // key at the current place, and draws it.
    void setKey(const std::string& type, std::optional<std::string> key);
    // Turns the row into the line saying the people are away: no button, the `hide` text.
    void ShowInfo();
    // The row's kind and key.
    const std::string& type() const { return type_; }
    const std::optional<std::string>& key() const { return key_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onClick();
    void onLanguage() { drawTexts(); }
    void onPlayerData() { drawQuest(); }
    void onItemChange() { drawQuest(); }
    void drawTexts();
    // The quest mark of a person's row; no mark on other rows.
    void drawQuest();
    // The scene's lower layer opens the gathering, scavenging and barter dialogs.
    void openSpot();
    void openScavenging();
    // The monster whose chip lay under the finger when the row's touch began; none between chips.
    std::optional<std::string> enemyTouched() const;

    std::string type_;
    // The enemies' keys in chip order, as last drawn.
    std::vector<std::string> enemies_;
    std::optional<std::string> key_;
    bool away_ = false;
};

}  // namespace views
