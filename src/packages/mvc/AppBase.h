#pragma once
// The application: the single owner of screen creation and of the current
// scene. Every screen, from the scenes down to list cells, is created by its
// screen name through createView; scene changes go through enterScene.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/events/EventId.h"
#include "engine/layout/LayoutContext.h"
#include "packages/mvc/View.h"
#include "packages/mvc/ViewRegistry.h"

namespace mvc {

// Where views are looked for and which scene starts.
struct AppConfig {
    // Module roots searched for a screen's class, in order.
    std::vector<std::string> viewsRoot{"app.views", "app.scenes"};
    std::string defaultSceneName = "CoverScene";
};

// Entries that replace the defaults; a single root stands for a one-root list.
struct AppOverrides {
    std::optional<std::variant<std::string, std::vector<std::string>>> viewsRoot;
    std::optional<std::string> defaultSceneName;
};

class AppBase {
public:
    // Builds the configuration from the defaults and the overrides and, at a
    // diagnostics level above 1, prints it under "AppBase configs".
    explicit AppBase(ViewRegistry screens, AppOverrides overrides = {});
    virtual ~AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // The configuration in effect.
    const AppConfig& config() const { return config_; }

    // Enters the given scene, or the default scene.
    std::shared_ptr<View> run(const std::optional<std::string>& sceneName = std::nullopt);
    // Creates the scene's view, sizes it to the visible design size, lays it out,
    // runs it in place of the running scene (inside a scene node named after the
    // screen), remembers it and lets the application set it up (onSceneEntered).
    std::shared_ptr<View> enterScene(const std::string& sceneName);
    // A new view of the screen: the first views root whose module "<root>.<screen>"
    // is registered makes it, on the given layout or the class's own. Throws
    // ViewNotFound when no root provides the screen, and whatever the view's
    // construction throws (ViewError for a layout that cannot be built).
    std::shared_ptr<View> createView(const std::string& screenName,
                                     const std::optional<std::string>& layoutName = std::nullopt);
    // The same, as a V; null when the screen's class is not a V.
    template <class V>
    std::shared_ptr<V> createViewAs(const std::string& screenName,
                                    const std::optional<std::string>& layoutName = std::nullopt) {
        return std::dynamic_pointer_cast<V>(createView(screenName, layoutName));
    }
    // The scene view entered last; null before the first.
    View* getScene() const { return scene_.get(); }

    // Custom node kinds the layouts of this application's views may use.
    std::map<std::string, engine::layout::CustomNodeFactory>& customKinds() { return customKinds_; }
    // Plays the click sound of a control of a screen; silent in the base.
    virtual void playClickSound(const std::string& screen, const std::string& callback);
    // The event of a change of language, which every view made afterwards hears through its
    // language hook (View::onLanguage); none until the application names it.
    void setLanguageEvent(const engine::EventId<>& id) { languageEvent_ = &id; }
    const engine::EventId<>* languageEvent() const { return languageEvent_; }

protected:
    // Called by enterScene once the scene runs and is remembered (the game installs
    // its key listener here); nothing in the base.
    virtual void onSceneEntered(View& scene);

private:
    ViewRegistry screens_;
    AppConfig config_;
    std::map<std::string, engine::layout::CustomNodeFactory> customKinds_;
    std::shared_ptr<View> scene_;
    const engine::EventId<>* languageEvent_ = nullptr;  // the views' language hook, when named
};

}  // namespace mvc
