/*
 * Puts the toast's line on its rich-text label, where there is one, and starts the show animation
 * each time the toast enters.
 */
#include "app/views/Common/Message.h"

#include "CustomNodes/RichText.h"

namespace views {

Message& Message::setString(const std::string& text) {
    if (auto* label = ui<customNodes::RichText>("txtMessage")) label->setString(text);
    return *this;
}

Message& Message::setString(const lang::LangText& text) {
    if (auto* label = ui<customNodes::RichText>("txtMessage")) label->setString(text);
    return *this;
}

void Message::onEnterView() {
    play("show");
}

}  // namespace views
