/*
 * Looks up textures in the icon map by section and key and puts them on image nodes and buttons. A
 * node of another type, or a null one, is left alone.
 */
#include "app/views/Common/KeyIcon.h"

#include <algorithm>

#include "app/models/staticData/StaticData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

namespace views {

bool showKeyIcon(engine::Node* node, std::string_view section, const std::optional<std::string>& key) {
    auto* image = dynamic_cast<engine::ui::Image*>(node);
    if (!image) return false;
    // An empty texture stands for both no key and no icon, so the two cases hide the node alike.
    const std::string texture = key ? engine::ui::icons::textureOr(section, *key, "") : "";
    if (!texture.empty()) image->loadTexture(texture);
    image->setVisible(!texture.empty());
    return !texture.empty();
}

void setKeyTexture(engine::Node* node, std::string_view section, const std::string& key,
                   const std::string& fallback) {
    if (auto* image = dynamic_cast<engine::ui::Image*>(node))
        image->loadTexture(engine::ui::icons::textureOr(section, key, fallback));
}

void setKeyButton(engine::Node* node, std::string_view section, const std::string& key) {
    auto* button = dynamic_cast<engine::ui::Button*>(node);
    if (!button) return;
    // Each state falls back to its own present texture, and a state that has none stays without
    // one.
    auto over = [&](const std::string& texture) {
        return texture.empty() ? texture : engine::ui::icons::textureOr(section, key, texture);
    };
    button->loadTextures(over(button->textureNormal()), over(button->texturePressed()),
                         over(button->textureDisabled()));
}

std::vector<std::string> tabIcons(std::string_view list) {
    std::vector<std::string> out;
    const lang::LangTextList* captions = staticData::ui().list(list);
    if (!captions) return out;
    // The longest language sets the count: lists of 3, 4 and 3 captions give four entries, with
    // keys ending in .1 to .4.
    const size_t count = std::max({captions->cn.size(), captions->en.size(), captions->tn.size()});
    for (size_t n = 1; n <= count; ++n)
        out.push_back(engine::ui::icons::textureOr("tabs", std::string(list) + "." + std::to_string(n), ""));
    return out;
}

}  // namespace views
