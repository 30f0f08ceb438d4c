#pragma once
// What the tutorial asks of the screens beyond their named nodes: the world
// map's place markers, and the key of the dialogs whose steps depend on what
// they show (the place of the travel dialog, the spot of the gathering dialog).

#include <string>

namespace engine {
class Node;
}

namespace ctr::guide {

// The world map: the marker of a place, once created.
class PlaceMarkers {
public:
    virtual ~PlaceMarkers() = default;
    // The marker node of the place; null before it was created.
    virtual engine::Node* getPlaceNode(const std::string& place) = 0;
};

// A dialog showing one keyed thing; steps with a `key` apply only to that thing.
class KeyedDialog {
public:
    virtual ~KeyedDialog() = default;
    // The key shown: a place key, a resource spot key.
    virtual std::string guideKey() const = 0;
};

}  // namespace ctr::guide
