#pragma once
// What every screen is: a view that owns one layout, routes the layout's
// control callbacks and timeline frame events to its own methods by name (with
// the click sound), plays its standard animations ("show" on creation, else
// "loop"; "close" before closing), listens to broadcast events for its
// lifetime and closes. ViewBase puts this on a plain node (scenes, dialogs),
// LayoutBase on a sized container widget (list cells, embedded widgets).
// Views are made only by the application's createView or the view pool.

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/layout/LayoutContext.h"
#include "packages/mvc/LayoutUi.h"
#include "packages/mvc/Methods.h"

namespace mvc {

class AppBase;
struct ViewAccess;

class View {
public:
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The application that created the view.
    AppBase& getApp() const { return *app_; }
    // The application's current scene view (null before the first scene).
    View* getScene() const;
    // The screen name the view was created under ("Dialog.WaitDialog", "CoverScene").
    const std::string& getName() const { return name_; }
    // The built layout; null for a view without one.
    LayoutUi* getResourceUI() const { return ui_.get(); }
    // A node of the layout by name (see LayoutUi::find); null without a layout.
    template <class T = engine::Node>
    T* ui(const std::string& name) const {
        return ui_ ? ui_->find<T>(name) : nullptr;
    }

    // The node this view is.
    virtual engine::Node& node() = 0;
    // A share of the view's node, for adding it to a tree.
    engine::Node::Ptr nodePtr() { return node().shared_from_this(); }

    // Runs the close callback when set, then removes the view from its parent; unless
    // something else holds it (the view pool), it is destroyed with its delays and listeners.
    // A view put back on stage later takes its controls' taps again.
    void close();
    // Plays the "close" animation and closes the view when it ends, or closes at
    // once without one; nothing for a view without a layout. From the start of the
    // fade the view and every view inside it ignore their controls (a tap on OK after
    // Cancel answers nothing), and a second call leaves the running fade alone.
    void playClose();
    // Whether the view, or a view it lies in, has started its close fade: its controls
    // are deaf until it has gone.
    bool isClosing() const;
    // Runs the callback method of that name as a control of the view's layout would
    // (click sound, the close rule of "onClose", deaf while closing), for handlers no
    // control is wired to; the sender's first user data is handed on. Unknown names are logged.
    void invoke(const std::string& callback, engine::Node* sender = nullptr);
    // Listens to the event for the view's life, calling the view's method with the
    // payload the id names; the listener is served only while the view is on stage.
    // The method takes (EventCustom&, const Payload&), (EventCustom&, Payload), (const Payload&)
    // or (Payload), and for an event without a payload (EventCustom&) or nothing: a method
    // that takes anything else, another payload included, does not compile.
    template <class V>
    engine::ListenerPtr addEvent(const engine::EventId<>& id, void (V::*method)()) {
        return hear(id.name, [&self = as<V>(), method](engine::EventCustom&) { (self.*method)(); });
    }
    template <class V>
    engine::ListenerPtr addEvent(const engine::EventId<>& id, void (V::*method)(engine::EventCustom&)) {
        return hear(id.name,
                    [&self = as<V>(), method](engine::EventCustom& event) { (self.*method)(event); });
    }
    template <class P, class V>
    engine::ListenerPtr addEvent(const engine::EventId<P>& id,
                                 void (V::*method)(engine::EventCustom&, const std::type_identity_t<P>&)) {
        return hearPayload(id, [&self = as<V>(), method](engine::EventCustom& event, const P& payload) {
            (self.*method)(event, payload);
        });
    }
    template <class P, class V>
    engine::ListenerPtr addEvent(const engine::EventId<P>& id,
                                 void (V::*method)(engine::EventCustom&, std::type_identity_t<P>)) {
        return hearPayload(id, [&self = as<V>(), method](engine::EventCustom& event, const P& payload) {
            (self.*method)(event, payload);
        });
    }
    template <class P, class V>
    engine::ListenerPtr addEvent(const engine::EventId<P>& id,
                                 void (V::*method)(const std::type_identity_t<P>&)) {
        return hearPayload(id, [&self = as<V>(), method](engine::EventCustom&, const P& payload) {
            (self.*method)(payload);
        });
    }
    template <class P, class V>
    engine::ListenerPtr addEvent(const engine::EventId<P>& id, void (V::*method)(std::type_identity_t<P>)) {
        return hearPayload(id, [&self = as<V>(), method](engine::EventCustom&, const P& payload) {
            (self.*method)(payload);
        });
    }
    // Starts the timeline on the layout root, once; nothing without a layout.
    void runAnimation();
    // Plays a named range of the timeline (looping when asked), routing its event
    // frames to the frame methods; nothing without a layout.
    void play(const std::string& animation, bool loop = false);
    // Whether runAnimation has started the timeline.
    bool isAnimationRunning() const { return animationRunning_; }
    // Marks a view the view pool keeps for reuse: the listeners a removal from its
    // parent ends are made again when it is back on stage, so it hears its events again.
    void keepListening() { keepListening_ = true; }

    // Run by close() before the view leaves its parent (the tutorial notices dialogs closing).
    std::function<void()> closeCallback;

protected:
    View() = default;

    // Called once the layout is built, at the end of construction.
    virtual void onCreate() {}
    // Called when the view joins and leaves the running scene.
    virtual void onEnterView() {}
    virtual void onExitView() {}
    // "ViewBase:" or "LayoutBase:", the start of this base's error texts.
    virtual const char* errorPrefix() const = 0;
    // Run by the bases before their node's clean-up ends its listeners: a kept view
    // notes which of its events it was still listening to.
    void beforeCleanup();

private:
    friend struct ViewAccess;

    // Construction after the node exists: remembers app and name, builds the layout
    // when one is named, then onCreate().
    void init(AppBase& app, std::string name, const MethodTable& methods,
              const std::optional<std::string>& layout);
    void createResourceNode(const std::string& layoutName);
    engine::layout::LoadContext loadContext(std::shared_ptr<std::exception_ptr> viewFailure);
    void onCallback(const std::string& layoutFile, const std::string& callback, engine::Node* sender,
                    std::optional<int> kind);
    void onFrameEvent(engine::Node* node, const std::string& event, int frame);
    // This view as the class that named an event method.
    template <class V>
    V& as() {
        static_assert(std::is_base_of_v<View, V>, "an event method must be the view's own");
        return static_cast<V&>(*this);
    }
    // Listens for the view's life to an event with a payload: only typed dispatches reach it.
    template <class P, class F>
    engine::ListenerPtr hearPayload(const engine::EventId<P>& id, F handler) {
        return hear(id.name, [handler](engine::EventCustom& event) {
            if (const P* payload = std::any_cast<P>(&event.userData)) handler(event, *payload);
        });
    }
    // Listens to the named event for the view's life through a node-bound listener.
    engine::ListenerPtr hear(const char* name, std::function<void(engine::EventCustom&)> handler);
    // A node-bound listener that calls the handler while the view lives.
    engine::ListenerPtr listen(const std::string& name,
                               const std::function<void(engine::EventCustom&)>& handler);
    // On entering the stage: listens again to the events a clean-up ended.
    void listenAgain();

    // An event listened to through addEvent, and whether a clean-up ended it.
    struct Heard {
        std::string name;
        std::function<void(engine::EventCustom&)> handler;
        engine::ListenerPtr listener;
        bool ended = false;
    };

    AppBase* app_ = nullptr;
    std::string name_;
    const MethodTable* methods_ = nullptr;
    std::unique_ptr<LayoutUi> ui_;
    bool animationRunning_ = false;
    bool keepListening_ = false;
    std::vector<Heard> heard_;
    // Set when the close fade starts, cleared once the view has left its parent.
    bool closing_ = false;
};

// Builds a view made by a factory; only the view registry's factories use it.
struct ViewAccess {
    static void init(View& view, AppBase& app, std::string name, const MethodTable& methods,
                     const std::optional<std::string>& layout) {
        view.init(app, std::move(name), methods, layout);
    }
};

}  // namespace mvc
