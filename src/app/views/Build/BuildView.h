#pragma once
// The build list: one row per building that can be built now, in display
// order, rebuilt whenever the buildings change. No screen opens it yet; it is
// the list form of the build confirmation.
//
// Layout nodes: `List` (vertical list of `Build.BuildItem` rows). Events: `onBuildData`.

#include "packages/mvc/ViewBase.h"

namespace views {

class BuildView : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<BuildView> RESOURCE_FILENAME{"Build.BuildView"};

protected:
    void onCreate() override;
    void onEnterView() override { refresh(); }

private:
    // A building was built: the rows again.
    void onBuildData() { refresh(); }
    // Empties the list and adds a row per buildable building.
    void refresh();
};

}  // namespace views
