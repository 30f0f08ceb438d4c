#pragma once
// A small stage for the rules that toast: a fresh director, an application
// whose toast widget records every text it is given, and a plain scene entered
// (it hosts no dialogs, so timed actions complete at once). Scenes can be
// replaced mid-test to show what outlives them.

#include <memory>
#include <string>
#include <vector>

#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/Toast.h"
#include "app/util/lang.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/ViewBase.h"

namespace game_support {

// The toast widget: records the text it shows (a LangText in the language current then).
class RecordedToast : public mvc::ViewBase, public ctr::screens::Toast {
public:
    // Every text shown by any toast, in order.
    static std::vector<std::string>& shown() {
        static std::vector<std::string> texts;
        return texts;
    }
    Toast& setString(const std::string& text) override {
        shown().push_back(text);
        return *this;
    }
    Toast& setString(const lang::LangText& text) override {
        shown().push_back(lang::get(text));
        return *this;
    }
};

// A scene with nothing on it.
class PlainScene : public mvc::ViewBase {};

// The application of the stage, registered with util while it lives.
class ToastStage {
public:
    ToastStage() {
        engine::director().reset();
        ctr::notice::reset();
        RecordedToast::shown().clear();
        mvc::ViewRegistry screens;
        screens.add<RecordedToast>("app.views.Common.Message");
        screens.add<PlainScene>("app.scenes.PlainScene");
        app_ = std::make_unique<mvc::AppBase>(std::move(screens));
        util::setApp(app_.get());
        enterScene();
    }
    ~ToastStage() {
        ctr::notice::reset();
        util::setApp(nullptr);
        app_.reset();
        engine::director().reset();
    }
    ToastStage(const ToastStage&) = delete;
    ToastStage& operator=(const ToastStage&) = delete;

    // Replaces the running scene with a fresh plain one.
    void enterScene() { app_->enterScene("PlainScene"); }
    // Runs the virtual clock for the seconds (whole frames of 1/60 s, rounded to the nearest).
    static void run(double seconds) { engine::director().stepFrames(static_cast<int>(seconds * 60 + 0.5)); }
    static std::vector<std::string>& toasts() { return RecordedToast::shown(); }

private:
    std::unique_ptr<mvc::AppBase> app_;
};

}  // namespace game_support
