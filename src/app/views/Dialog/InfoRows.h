#pragma once
// The rows of the time and temperature dialogs.
//
// TimeItem (Dialog.TimeItem): a day part or a season: `Name`, `Desc`, and one of
// the two pictures on one spot, `clock` (day parts) or `seasonPic` (seasons).
// TempItem (Dialog.TempItem): a body-temperature band: `Name` (its reading, in the
// band's colour) and `Desc` (its effect). No callbacks, no events.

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

class TempItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<TempItem> RESOURCE_FILENAME{"Dialog.TempItem"};
    static constexpr const char* kScreen = "Dialog.TempItem";
    // The band of row 1 to 7: comfort, the three warm bands upwards, the three cold ones downwards.
    void setKey(int row);
};

}  // namespace views
