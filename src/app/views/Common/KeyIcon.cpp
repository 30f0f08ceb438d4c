#include "app/views/Common/KeyIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

namespace views {

bool showKeyIcon(engine::Node* node, std::string_view section, const std::optional<std::string>& key) {
    auto* image = dynamic_cast<engine::ui::Image*>(node);
    if (!image) return false;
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
    auto over = [&](const std::string& texture) {
        return texture.empty() ? texture : engine::ui::icons::textureOr(section, key, texture);
    };
    button->loadTextures(over(button->textureNormal()), over(button->texturePressed()),
                         over(button->textureDisabled()));
}

}  // namespace views
