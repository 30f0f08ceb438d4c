/*
 * Turns a screen name into a view through the registry and puts that view on stage as the running
 * scene. The configuration is settled once in the constructor and supplies the default scene and
 * the search roots. A scene change creates the view first, wraps it in a fresh scene node, hands
 * that to the director, and only then records the view and calls the hook for subclasses.
 */
#include "packages/mvc/AppBase.h"

#include "config.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "packages/mvc/Errors.h"

namespace mvc {
namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

AppConfig configFrom(AppOverrides overrides) {
    AppConfig config;
    if (overrides.viewsRoot) {
        if (auto* one = std::get_if<std::string>(&*overrides.viewsRoot)) {
            config.viewsRoot = {std::move(*one)};
        } else {
            config.viewsRoot = std::get<std::vector<std::string>>(std::move(*overrides.viewsRoot));
        }
    }
    if (overrides.defaultSceneName) config.defaultSceneName = std::move(*overrides.defaultSceneName);
    return config;
}

}  // namespace

AppBase::AppBase(ViewRegistry screens, AppOverrides overrides)
    : screens_(std::move(screens)), config_(configFrom(std::move(overrides))) {
    if (config::DEBUG > 1) {
        engine::log::info("AppBase configs");
        engine::log::info("  viewsRoot: " + joined(config_.viewsRoot, ","));
        engine::log::info("  defaultSceneName: " + config_.defaultSceneName);
    }
}

AppBase::~AppBase() = default;

std::shared_ptr<View> AppBase::run(const std::optional<std::string>& sceneName) {
    return enterScene(sceneName.value_or(config_.defaultSceneName));
}

std::shared_ptr<View> AppBase::enterScene(const std::string& sceneName) {
    // Creation comes before anything is changed, so when it throws, the running scene and the
    // remembered view stay as they were.
    std::shared_ptr<View> view = createView(sceneName);
    engine::Node& content = view->node();
    // The view fills the scene and its root fills the view, so both follow the
    // visible size now and whenever the window lays the scene out again.
    engine::LayoutRule& fill = content.layoutRuleRef();
    fill.percentWidth = fill.percentHeight = true;
    fill.sizePercent = {1, 1};
    content.setVisible(true);

    engine::Node::Ptr scene = engine::Node::create();
    scene->setName(sceneName);
    // The view's size is a share of its parent's, so the scene needs its own size and its child
    // before the layout pass below can give the view real dimensions.
    scene->setContentSize(engine::director().visibleSize());
    scene->addChild(view->nodePtr());
    scene->doLayout();
    engine::director().replaceScene(scene);

    // Until this assignment getScene() still answers the previous view, which is also kept alive
    // by it. It precedes the hook so that onSceneEntered can already ask for the new one.
    scene_ = view;
    onSceneEntered(*view);
    return view;
}

std::shared_ptr<View> AppBase::createView(const std::string& screenName,
                                          const std::optional<std::string>& layoutName) {
    // With the default roots "CoverScene" is tried as "app.views.CoverScene", then as
    // "app.scenes.CoverScene"; a screen registered under both comes from the first.
    for (const std::string& root : config_.viewsRoot) {
        if (const ViewRegistry::Factory* factory = screens_.find(root + "." + screenName))
            return (*factory)(*this, screenName, layoutName);
    }
    throw ViewNotFound("AppBase:createView() - not found view \"" + screenName + "\" in search paths \"" +
                       joined(config_.viewsRoot, ",") + "\"");
}

void AppBase::playClickSound(const std::string&, const std::string&) {}

void AppBase::onSceneEntered(View&) {}

}  // namespace mvc
