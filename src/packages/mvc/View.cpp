/*
 * Builds a view from its layout and connects the layout's controls, timeline events and broadcast
 * events to the view's methods. Controls and timelines call by name: the name is looked up in the
 * class's method table, and the names "onClose" and "onEnd" also lead to closing. Closing plays
 * the "close" range if there is one and then removes the node from its parent. Handlers handed to
 * other objects hold the view weakly and lock it for the duration of the call, so a method may
 * close its own view.
 */
#include "packages/mvc/View.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/Errors.h"

namespace mvc {

View::~View() = default;

View* View::getScene() const {
    return app_->getScene();
}

void View::init(AppBase& app, std::string name, const MethodTable& methods,
                const std::optional<std::string>& layout) {
    // These three are set before the layout loads: building it reads the application for embedded
    // views and custom kinds, and later callbacks need the name and the method table. The node
    // must already be owned by a shared pointer, or the weak references taken from it would be
    // empty and no callback would arrive.
    app_ = &app;
    name_ = std::move(name);
    methods_ = &methods;
    engine::Node& self = node();
    self.enterCallback = [this] {
        // Listeners return before the hook runs, so onEnterView can already count on events being
        // heard.
        listenAgain();
        onEnterView();
    };
    self.exitCallback = [this] { onExitView(); };
    if (layout) createResourceNode(*layout);
    onCreate();
}

// The failure slot is shared between the loader's view factory, which fills it, and
// createResourceNode, which reads it once loading returns.
engine::layout::LoadContext View::loadContext(std::shared_ptr<std::exception_ptr> viewFailure) {
    engine::layout::LoadContext context;
    std::weak_ptr<engine::Node> weak = node().weak_from_this();
    context.callbacks = [this, weak](const std::string& file, engine::Node*, const std::string& callback) {
        return [this, weak, file, callback](engine::Node* sender, std::optional<int> kind) {
            // Held for the call: the method may close the view.
            if (engine::Node::Ptr keep = weak.lock()) onCallback(file, callback, sender, kind);
        };
    };
    AppBase* app = app_;
    context.views = [app, viewFailure](const std::string& screen,
                                       const std::string& layout) -> engine::Node::Ptr {
        // The embedded view's own error is what the host's creator should see.
        try {
            // An empty layout name means the embedded class uses its own layout, which createView
            // expects as no value rather than an empty text.
            std::shared_ptr<View> view =
                app->createView(screen, layout.empty() ? std::nullopt : std::optional<std::string>(layout));
            view->runAnimation();
            return view->nodePtr();
        } catch (...) {
            // Only the first failure is kept, as later ones may merely follow from it. The loader
            // gets null instead of an exception passing through it.
            if (!*viewFailure) *viewFailure = std::current_exception();
            return nullptr;
        }
    };
    context.customKinds = app_->customKinds();
    return context;
}

void View::createResourceNode(const std::string& layoutName) {
    auto viewFailure = std::make_shared<std::exception_ptr>();
    std::optional<engine::layout::LayoutResult> result =
        engine::layout::load(layoutName, loadContext(viewFailure));
    // Checked before the result, so an embedded view's own error is not hidden behind the general
    // one below.
    if (*viewFailure) std::rethrow_exception(*viewFailure);
    if (!result || !result->root)
        throw ViewError(std::string(errorPrefix()) + "createResourceNode() - load resouce node from file \"" +
                        layoutName + "\" failed");
    ui_ = std::make_unique<LayoutUi>(std::move(*result), layoutName);
    const engine::Node::Ptr& root = ui_->root();
    engine::Node& self = node();

    // Tinting or fading the view reaches its whole tree (the dialogs' show and close fade so).
    for (engine::Node* n : {&self, root.get()}) {
        n->setCascadeColorEnabled(true);
        n->setCascadeOpacityEnabled(true);
    }
    // The view first takes the size the layout was built with, then the root is set to fill the
    // view. Whoever resizes the view afterwards, as enterScene does, thereby resizes the root too.
    self.setContentSize(root->contentSize());
    engine::LayoutRule& fill = root->layoutRuleRef();
    fill.percentWidth = fill.percentHeight = true;
    fill.sizePercent = {1, 1};
    self.addChild(root);

    const auto& timeline = ui_->animation();
    // "show" wins when both ranges exist, and "loop" is then not started here. With neither, the
    // timeline is left alone until something plays it.
    if (timeline->hasRange("show")) {
        play("show");
    } else if (timeline->hasRange("loop")) {
        play("loop", true);
    }
}

void View::onCallback(const std::string& layoutFile, const std::string& callback, engine::Node* sender,
                      std::optional<int> kind) {
    // A control of a view that is fading out (or lies in one) answers nothing: the
    // player already left it. Animation completions (no layout file) still arrive.
    if (!layoutFile.empty() && isClosing()) return;
    bool keepOpen = false;
    if (const MethodTable::Callback* method = methods_->callback(callback)) {
        // Only the first phase of a control sounds: a click, a touch beginning, a check, a
        // focus. Animation completions (wired with no layout file) never do.
        if (!layoutFile.empty() && (!kind || *kind == 0)) app_->playClickSound(name_, callback);
        // Only the first user data entry reaches the method; a missing sender or an empty list
        // gives null.
        const std::string* userData =
            sender && !sender->userData().empty() ? &sender->userData().front() : nullptr;
        keepOpen = (*method)(*this, sender, kind, userData);
    } else {
        engine::log::warn(layoutFile + " Event " + callback + "not find!");
    }
    // Runs even when no "onClose" method is listed: keepOpen is still false then, so a close
    // button works without any code in the view.
    if (callback == "onClose" && !keepOpen) playClose();
}

void View::onFrameEvent(engine::Node* node, const std::string& event, int frame) {
    if (event.empty()) return;
    const MethodTable::Frame* method = methods_->frame(event);
    if (!method) {
        engine::log::error("Frame Event " + event + "not find!");
        return;
    }
    (*method)(*this, node, frame);
    // Reached only after a listed "onEnd" method has run; an unlisted one has already returned
    // above with an error line and closes nothing.
    if (event == "onEnd") close();
}

// Passing the screen name where a layout file is expected makes this count as a control's call: it
// sounds the click and is ignored while the view is closing. The node is held because the method
// may close the view.
void View::invoke(const std::string& callback, engine::Node* sender) {
    engine::Node::Ptr keep = nodePtr();
    onCallback(name_, callback, sender, std::nullopt);
}

bool View::isClosing() const {
    // The walk starts at the view itself and goes up through its parents, so a view embedded in a
    // fading host counts as closing although its own flag is unset.
    for (const engine::Node* n = &const_cast<View*>(this)->node(); n; n = n->parent()) {
        const auto* view = dynamic_cast<const View*>(n);
        if (view && view->closing_) return true;
    }
    return false;
}

void View::close() {
    // Leaving the parent may drop the last other reference, and closing_ is still written after
    // that. The close callback runs first, while the view is still in the tree.
    engine::Node::Ptr keep = nodePtr();
    if (closeCallback) closeCallback();
    keep->removeFromParent();
    // Cleared so that a view someone kept and shows again answers its controls and can be closed
    // once more.
    closing_ = false;
}

void View::playClose() {
    // A second request during the fade is dropped, so the animation does not restart and only one
    // removal is scheduled.
    if (!ui_ || closing_) return;
    const engine::layout::TimelineRange* range = ui_->animation()->range("close");
    if (!range) {
        close();
        return;
    }
    // Set before the animation starts, so the controls are already dead on its first frame.
    closing_ = true;
    play("close");
    const double seconds = (range->last - range->first) / engine::layout::Timeline::kFramesPerSecond;
    std::weak_ptr<engine::Node> weak = node().weak_from_this();
    // On the view itself: a view destroyed first takes the pending close with it.
    node().scheduleOnce(seconds, [this, weak] {
        if (engine::Node::Ptr keep = weak.lock()) close();
    });
}

engine::ListenerPtr View::hear(const char* name, std::function<void(engine::EventCustom&)> handler) {
    engine::ListenerPtr listener = listen(name, handler);
    // The name and handler are kept beside the listener because listenAgain needs both to register
    // anew.
    heard_.push_back({name, std::move(handler), listener});
    return listener;
}

void View::beforeCleanup() {
    if (!keepListening_) return;
    // Only listeners still active at this point are marked, so one the view removed itself does
    // not come back on the next entry.
    for (Heard& heard : heard_)
        if (!heard.listener->isRemoved()) heard.ended = true;
}

void View::listenAgain() {
    for (Heard& heard : heard_) {
        if (!heard.ended) continue;
        // This is a new registration: a pointer that hear() returned earlier still refers to the
        // ended one and cannot be used to remove this one.
        heard.listener = listen(heard.name, heard.handler);
        heard.ended = false;
    }
}

engine::ListenerPtr View::listen(const std::string& name,
                                 const std::function<void(engine::EventCustom&)>& handler) {
    // The handler gets a weak reference so that a registered listener does not by itself keep the
    // view alive; the lock inside holds the view while the handler runs.
    std::weak_ptr<engine::Node> weak = node().weak_from_this();
    return engine::director().events().addNodeListener(
        name,
        [weak, handler](engine::EventCustom& event) {
            engine::Node::Ptr keep = weak.lock();
            if (keep) handler(event);
        },
        &node());
}

void View::runAnimation() {
    // The timeline is bound to the root once, however often this is called: the factory for
    // embedded views calls it, and so does each play().
    if (!ui_ || animationRunning_) return;
    ui_->animation()->run(*ui_->root());
    animationRunning_ = true;
}

void View::play(const std::string& animation, bool loop) {
    if (!ui_) return;
    runAnimation();
    std::weak_ptr<engine::Node> weak = node().weak_from_this();
    // Installed before playback starts, so an event on the first frame already finds its handler.
    ui_->animation()->setFrameEventHandler(
        [this, weak](engine::Node* node, const std::string& event, int frame) {
            if (engine::Node::Ptr keep = weak.lock()) onFrameEvent(node, event, frame);
        });
    ui_->animation()->play(animation, loop);
}

}  // namespace mvc
