#pragma once
// Touches and keys. Touches arrive in design coordinates and go to node-bound
// touch listeners front to back; a listener claims a touch by answering true
// to its start, and a swallowing listener keeps it from the nodes behind.
// Nodes that are hidden (or under a hidden parent) take no touch.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

struct Touch {
    int id = 0;
    Vec2 location;       // current point, design coordinates
    Vec2 previous;       // point of the previous event of this touch
    Vec2 start;          // where it began
};

class TouchListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = true;

    Node* node() const { return node_; }
    bool isRemoved() const { return removed_; }

private:
    friend class InputDispatcher;
    Node* node_ = nullptr;
    uint64_t order_ = 0;
    bool removed_ = false;
};

enum class Key { Back, Menu, F1, F2, Enter, Backspace, Left, Right, Other };

class KeyListener {
public:
    std::function<void(Key)> onPressed;
    Node* node() const { return node_; }

private:
    friend class InputDispatcher;
    Node* node_ = nullptr;
    uint64_t order_ = 0;
    bool removed_ = false;
};

using TouchListenerPtr = std::shared_ptr<TouchListener>;
using KeyListenerPtr = std::shared_ptr<KeyListener>;

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();

    TouchListenerPtr addTouchListener(TouchListenerPtr listener, Node* node);
    KeyListenerPtr addKeyListener(KeyListenerPtr listener, Node* node);
    void remove(const TouchListenerPtr& listener);
    void remove(const KeyListenerPtr& listener);
    void removeForNode(Node* node);

    void touch(TouchPhase phase, int id, Vec2 designPoint);
    void key(Key key);
    void clear();

private:
    struct Active {
        Touch touch;
        std::vector<TouchListenerPtr> claimed;
    };
    std::vector<TouchListenerPtr> touches_;
    std::vector<KeyListenerPtr> keys_;
    std::unordered_map<int, Active> active_;
    uint64_t nextOrder_ = 1;
    int hookId_ = -1;
};

}  // namespace engine
