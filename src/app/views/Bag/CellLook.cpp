/*
 * Makes one cell look like another by finding the same named nodes in both views and carrying over
 * text, texture, percent and visibility.
 */
#include "app/views/Bag/CellLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "packages/mvc/View.h"

namespace views {

void copyCellLook(const mvc::View& from, mvc::View& to) {
    for (const char* name : {"Name", "Num"}) {
        auto* source = from.ui<engine::ui::Label>(name);
        auto* target = to.ui<engine::ui::Label>(name);
        // A node that either view lacks is skipped, so a partial layout still gets the rest of the
        // look.
        if (source && target) {
            target->setString(source->string());
            target->setVisible(source->isVisible());
        }
    }
    // The percent is copied even for a hidden bar; the visibility of `LayProgress`, set last,
    // decides whether it shows.
    auto* wear = from.ui<engine::ui::LoadingBar>("pbDurable");
    if (auto* target = to.ui<engine::ui::LoadingBar>("pbDurable"); wear && target)
        target->setPercent(wear->percent());
    auto* icon = from.ui<engine::ui::Image>("ItemIcon");
    if (auto* target = to.ui<engine::ui::Image>("ItemIcon"); icon && target)
        target->loadTexture(icon->texture());
    for (const char* name : {"LayProgress", "Image_6", "ItemIcon"}) {
        if (auto* source = from.ui(name), *target = to.ui(name); source && target)
            target->setVisible(source->isVisible());
    }
}

}  // namespace views
