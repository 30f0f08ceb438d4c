#pragma once
// The display-only row of a timed facility (relieving, showering): what it
// needs, what it gives and its hours, under three yellow headers. One layout
// serves both rows.
//
// Layout nodes (Toilet.ShitItem): `Text_1`, `Require` (RichText), `Text_2`,
// `Reveive` (RichText), `Text_3`, `Time`. Events: `onItemChange`, `onLanguage`.

#include <string>

#include "app/models/staticData/Constants.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class FacilityRow : public mvc::LayoutBase {
public:
protected:
    void onCreate() override;
    void onEnterView() override { show(); }
    // The facility the row describes.
    virtual const staticData::FacilityInfo& info() const = 0;
    // What the need column shows.
    virtual std::string needText() const = 0;

private:
    void onItemChange() { show(); }
    void onLanguage() { show(); }
    // Headers, need, gains and hours.
    void show();
};

// The washroom's row: relieving needs nothing.
class ShitItem : public FacilityRow {
public:
    static constexpr mvc::Resource<ShitItem> RESOURCE_FILENAME{"Toilet.ShitItem"};
    static constexpr const char* kScreen = "Toilet.ShitItem";

protected:
    const staticData::FacilityInfo& info() const override { return staticData::shitInfo(); }
    std::string needText() const override { return "--"; }
};

// The shower's row: its water as have/need over the bag and the storage bin.
class ShowerItem : public FacilityRow {
public:
    static constexpr mvc::Resource<ShowerItem> RESOURCE_FILENAME{"Toilet.ShitItem"};
    static constexpr const char* kScreen = "Toilet.ShowerItem";

protected:
    const staticData::FacilityInfo& info() const override { return staticData::showerInfo(); }
    std::string needText() const override;
};

}  // namespace views
