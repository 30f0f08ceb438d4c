#pragma once
// A container that places the items given to it itself (grids, pages, lists).
// Code that fills containers it does not know (chip lists) adds through this
// when the node offers it, and as a plain child otherwise.

#include "engine/core/Node.h"

namespace engine::ui {

class ItemContainer {
public:
    virtual ~ItemContainer() = default;
    // Appends an item and places it.
    virtual void addItem(Node::Ptr item) = 0;
    // Removes every item.
    virtual void removeAllItems() = 0;
};

// Adds item to container: as an item when the container places its items, else as a child.
inline void addItemTo(Node& container, Node::Ptr item) {
    if (auto* c = dynamic_cast<ItemContainer*>(&container)) {
        c->addItem(std::move(item));
    } else {
        container.addChild(std::move(item));
    }
}

// Empties container the same way.
inline void removeItemsFrom(Node& container) {
    if (auto* c = dynamic_cast<ItemContainer*>(&container)) {
        c->removeAllItems();
    } else {
        container.removeAllChildren();
    }
}

}  // namespace engine::ui
