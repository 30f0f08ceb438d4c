#pragma once
// One row of the achievement screen: an achievement's name, description and
// progress, the claim button (enabled only for a completed achievement) and the
// stamp of a claim in this game. A claim starts the flight to the points bar.
//
// Layout nodes: `Layout` (root, 710 x 200), `Image_1`, `Name`, `Desc`, `Time`, `text1`,
// `MaxTime`, `GetBtn` ("ongetAchievement"), `complete`.

#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class SuccessItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<SuccessItem> RESOURCE_FILENAME{"Success.SuccessItem"};
    // The screen name rows are created under.
    static constexpr const char* kScreen = "Success.SuccessItem";
    static void describe(mvc::Methods<SuccessItem> m) { m.add(WH_CALLBACK(ongetAchievement)); }

    // The achievement and whether it was complete when the page was built.
    void setkey(const std::string& key, bool isclear);
    // The row's achievement key.
    const std::string& key() const { return key_; }

protected:
    void onEnterView() override { onBuildData(); }

private:
    // Claims the achievement, shows the stamp and sends the sparks to the bar.
    void ongetAchievement();
    // Texts, numbers and the stamp from the saves.
    void onBuildData();

    std::string key_;
    bool isclear_ = false;
};

}  // namespace views
