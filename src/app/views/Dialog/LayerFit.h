#pragma once
// Dialogs whose backdrop covers the layer they open in and whose panel stands
// centred in it take the layer's size when they enter it.

#include "engine/core/Node.h"

namespace views {

// Gives the dialog its parent layer's size and lays it out again; nothing before it has a parent.
inline void fitToLayer(engine::Node& dialog) {
    if (engine::Node* layer = dialog.parent()) {
        dialog.setContentSize(layer->contentSize());
        dialog.doLayout();
    }
}

}  // namespace views
