#pragma once
// A section title for a list of place rows, naming one kind of row (resources, scavenging,
// fight, talk, dungeon, market).
//
// Layout nodes: `Image_1` (backdrop), `Name`, `Panel_1` (hidden separator), `Require` (hidden).
// Events: `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class CityTitle : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<CityTitle> RESOURCE_FILENAME{"Place.CityTitle"};
    static constexpr const char* kScreen = "Place.CityTitle";

    // The kind of section ("resource", "collect", "mst", "event", "dungeon", "market") and the
    // place it belongs to; drawn when the row enters the screen.
    void setKey(const std::string& type, const std::string& city);

protected:
    void onCreate() override;
    void onEnterView() override { drawTitle(); }

private:
    void onLanguage() { drawTitle(); }
    // The UI text of the kind; any other kind leaves the title as it is.
    void drawTitle();

    std::string type_;
    std::string city_;
};

}  // namespace views
