#pragma once
// Custom events by name. Node-bound listeners are served front-most node
// first, in scene-graph order, and only while their node is in the running
// scene; fixed-priority listeners come after them (negative priorities before).
// Any listener may stop the event; later ones then never see it.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

class EventCustom {
public:
    EventCustom(std::string name, std::any payload) : name_(std::move(name)), userData(std::move(payload)) {}
    const std::string& name() const { return name_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    std::string name_;

public:
    // The payload; any value, a function included. Empty when none was given.
    std::any userData;

private:
    bool stopped_ = false;
};

class EventListenerCustom {
public:
    using Callback = std::function<void(EventCustom&)>;
    const std::string& eventName() const { return name_; }
    Node* node() const { return node_; }
    int priority() const { return priority_; }
    bool isRemoved() const { return removed_; }

private:
    friend class EventDispatcher;
    std::string name_;
    Callback callback_;
    Node* node_ = nullptr;  // node-bound when set
    int priority_ = 0;      // fixed priority otherwise
    uint64_t order_ = 0;    // registration order
    bool removed_ = false;
};

using ListenerPtr = std::shared_ptr<EventListenerCustom>;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    ListenerPtr addNodeListener(const std::string& name, EventListenerCustom::Callback cb, Node* node);
    ListenerPtr addFixedListener(const std::string& name, EventListenerCustom::Callback cb, int priority = 1);
    // The listener is not called again, even by a dispatch under way.
    void remove(const ListenerPtr& listener);
    // Ends every listener bound to the node (its cleanup or destruction).
    void removeForNode(Node* node);
    // Delivers at once to the listeners registered before this call.
    void dispatch(const std::string& name, std::any payload = {});
    void clear();
    size_t listenerCount(const std::string& name) const;

private:
    std::unordered_map<std::string, std::vector<ListenerPtr>> byName_;
    std::unordered_map<Node*, std::vector<ListenerPtr>> byNode_;
    uint64_t nextOrder_ = 1;
    int hookId_ = -1;
};

}  // namespace engine
