/*
 * Writes the section title for a stored kind of row when it enters the screen or the language
 * changes; setKey only stores, so it must come before entering.
 */
#include "app/views/Place/CityTitle.h"

#include <map>

#include "app/util/EventIds.h"
#include "app/util/lang.h"
#include "app/views/Home/UiText.h"

namespace views {

void CityTitle::onCreate() {
    addEvent(event::onLanguage, &CityTitle::onLanguage);
}

void CityTitle::setKey(const std::string& type, const std::string& city) {
    type_ = type;
    city_ = city;
}

void CityTitle::drawTitle() {
    // Built once and shared by all titles.
    static const std::map<std::string, const char*, std::less<>> kTitles{
        {"resource", "resource"}, {"collect", "collect"}, {"mst", "fight"},
        {"event", "talk"},        {"dungeon", "dungeon"}, {"market", "market"}};
    auto found = kTitles.find(type_);
    if (found != kTitles.end()) lang::setText(ui("Name"), uiText(found->second));
}

}  // namespace views
