#pragma once
// A built layout as its view reaches it: the root and the timeline, and any
// node by name. Names are looked up on demand, nearest level first, and found
// nodes are remembered; the insides of embedded views are never searched
// (they belong to those views), nested plates are.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/layout/LayoutContext.h"
#include "engine/layout/Timeline.h"

namespace mvc {

class LayoutUi {
public:
    // Takes over a built layout's root and timeline; `file` names the layout in console lines.
    LayoutUi(engine::layout::LayoutResult result, std::string file);

    // The layout's root node, a child of its view.
    const engine::Node::Ptr& root() const { return root_; }
    // The layout's timeline (empty when the file has none, never null).
    const std::shared_ptr<engine::layout::Timeline>& animation() const { return animation_; }

    // The node of that name: the remembered one, else the root's direct child, else
    // the first found breadth-first, level by level. A miss is not remembered, so a
    // node added later can still be found; it writes a debug line naming the layout and the
    // name (the check of every screen looks for them). A remembered node stays the answer
    // even after it left the tree.
    engine::Node* find(const std::string& name);
    // The same, as a T; null when missing or of another kind.
    template <class T>
    T* find(const std::string& name) {
        return dynamic_cast<T*>(find(name));
    }
    // The names found so far, sorted: the nodes the view has addressed (a check of every screen
    // holds each to one node of its tree).
    std::vector<std::string> foundNames() const;

private:
    engine::Node::Ptr search(const std::string& name) const;

    engine::Node::Ptr root_;
    std::shared_ptr<engine::layout::Timeline> animation_;
    std::string file_;
    std::unordered_map<std::string, engine::Node::Ptr> found_;
};

}  // namespace mvc
