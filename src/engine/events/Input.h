#pragma once
// Touches and keys. Touches arrive in design coordinates and go to node-bound
// touch listeners front to back; a listener claims a touch by answering true
// to its start, and a swallowing listener keeps it from the nodes behind.
// Nodes that are hidden (or under a hidden parent) take no touch.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

struct Touch {
    int id = 0;
    Vec2 location;  // current point, design coordinates
    Vec2 previous;  // point of the previous event of this touch
    Vec2 start;     // where it began
};

class TouchListener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    // A mouse wheel turned over point by delta notches (y > 0 away from the user);
    // answering true ends its journey through the listeners behind.
    std::function<bool(Vec2 point, Vec2 delta)> onWheel;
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

// Receives what the keyboard or the input method types while a text field has the focus.
class TextInputSink {
public:
    virtual ~TextInputSink() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // Text still being composed by an input method; not committed yet.
    virtual void setComposition(std::string utf8) = 0;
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
    // A wheel turned over a design point: the listeners front to back, until one takes it.
    void wheel(Vec2 designPoint, Vec2 delta);
    // Keys go to the key listeners; Backspace goes to the text input sink instead when there is one.
    void key(Key key);

    // The focused text field, or null. The observer hears every change, so the
    // back end can switch the platform's text input (and its input method) on and off.
    void setTextInputSink(TextInputSink* sink);
    TextInputSink* textInputSink() const { return sink_; }
    void setTextInputObserver(std::function<void(TextInputSink*)> observer) {
        sinkObserver_ = std::move(observer);
    }
    // Committed text and the composition in progress, for the sink.
    void textInput(const std::string& utf8);
    void textComposition(const std::string& utf8);

    // Drops every listener and the sink; the observer stays (it belongs to the back end).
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
    TextInputSink* sink_ = nullptr;
    std::function<void(TextInputSink*)> sinkObserver_;
};

}  // namespace engine
