/*
 * Opens a screen by name in a layer of the layout and remembers it for later lookup and closing.
 */
#include "app/scenes/TopDialogScene.h"

#include "packages/mvc/AppBase.h"
#include "packages/mvc/Errors.h"

namespace scenes {

std::shared_ptr<mvc::View> TopDialogScene::showTopDialog(const std::string& name) {
    return openIn("DialogTop", name);
}

std::shared_ptr<mvc::View> TopDialogScene::openIn(const std::string& layer, const std::string& name) {
    engine::Node* parent = ui(layer);
    // Checked first, so a missing layer leaves no screen created or remembered.
    if (!parent) throw mvc::ViewError(getName() + ": no layer \"" + layer + "\" for " + name);
    auto view = getApp().createView(name);
    dialogs_.remember(name, view);
    parent->addChild(view->nodePtr());
    return view;
}

}  // namespace scenes
