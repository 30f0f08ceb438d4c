/*
 * Resolves an interface key through the UI table, falling back to the key's own text.
 */
#include "app/views/Home/UiText.h"

#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"

namespace views {

std::string uiText(std::string_view key) {
    const lang::LangText* text = staticData::ui().text(key);
    return text ? lang::get(*text) : std::string(key);
}

}  // namespace views
