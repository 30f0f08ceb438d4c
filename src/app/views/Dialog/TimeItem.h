#pragma once
// A row of the time dialog (Dialog.TimeItem): a day part or a season, with its
// name, its effect and one of the two pictures on one spot.
//
// Layout nodes: `Image_1`, `Name`, `Desc`, `clock` (day parts), `seasonPic` (seasons).
// No callbacks, no events.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class TimeItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<TimeItem> RESOURCE_FILENAME{"Dialog.TimeItem"};
    static constexpr const char* kScreen = "Dialog.TimeItem";
    // Kind "time" with 1 to 3 (morning, evening, night) or "season" with 1 to 4 (spring to winter).
    void setKey(const std::string& kind, int n);
};

}  // namespace views
