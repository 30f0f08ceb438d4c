/*
 * Titles a view from its own name, sizes it to the layer it enters, and closes it by name only if
 * the host holds this very view under that name.
 */
#include "app/views/Common/Placeholder.h"

#include "app/controllers/screens/DialogHost.h"
#include "engine/ui/Label.h"

namespace views {

void Placeholder::onCreate() {
    const std::string& name = getName();
    // "Bag.Main" gives the title "Bag"; a name without a dot is used whole.
    const auto dot = name.find('.');
    if (auto* title = ui<engine::ui::Label>("Text_13"))
        title->setString(dot == std::string::npos ? name : name.substr(0, dot));
    if (auto* full = ui<engine::ui::Label>("ScreenName")) full->setString(name);
}

void Placeholder::onEnterView() {
    if (engine::Node* layer = parent()) {
        setContentSize(layer->contentSize());
        doLayout();
    }
}

bool Placeholder::onClose() {
    auto* scene = ctr::screens::host();
    // The pointer comparison keeps this view from closing another one registered under the same
    // name.
    if (scene && scene->findDialog(getName()) == this) {
        scene->closeDialog(getName());
        return true;
    }
    return false;
}

}  // namespace views
