#pragma once
// A stage for the living facilities: the main scene over the game's own screens
// (the real wait overlay among them) on a fresh game, the sounds played recorded,
// and helpers to open a screen, tap it and let the hours of an action pass.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/models/gameData/Boxes.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/util/audio.h"
#include "app/views/Dialog/WaitDialog.h"
#include "support/game/ToastStage.h"
#include "support/screens/MainSceneStage.h"

namespace living_test {

// The audio engine as the screens drive it: the files started, in order.
class SoundRecorder : public audio::Player {
public:
    explicit SoundRecorder(std::vector<std::string>& played) : played_(played) {}
    int play(const std::string& file, bool, std::function<void()>) override {
        played_.push_back(file);
        return ++id_;
    }
    void stop(int) override {}
    void stopAll() override {}

private:
    std::vector<std::string>& played_;
    int id_ = 0;
};

// Seconds of a dialog's 12-frame fade, and one frame more.
inline constexpr double kFade = 0.2 + 1.0 / 60;
// The longest wait of the overlay, and one frame more.
inline constexpr double kLongestWait = 1 + 1.0 / 60;

class LivingStage : public main_scene_test::MainSceneStage {
protected:
    void SetUp() override {
        MainSceneStage::SetUp();
        audio::setup(std::make_unique<SoundRecorder>(sounds));
    }
    void TearDown() override {
        audio::shutdown();
        MainSceneStage::TearDown();
    }

    // The main scene over the game's screens, with a toast that records its texts.
    scenes::MainScene& enter() {
        game_support::RecordedToast::shown().clear();
        return MainSceneStage::enter(main_scene_test::Confirm::StandIn, main_scene_test::Wait::None,
                                     [](mvc::ViewRegistry& screens) {
                                         screens.add<game_support::RecordedToast>("test.Common.Message");
                                     });
    }
    // Every toast text since the scene was entered.
    static const std::vector<std::string>& toasts() { return game_support::RecordedToast::shown(); }

    // The wait overlay standing in the top layer, or null.
    views::WaitDialog* overlay() const {
        if (auto* layer = main ? main->ui("DialogTop") : nullptr)
            for (const auto& child : layer->children())
                if (auto* wait = dynamic_cast<views::WaitDialog*>(child.get())) return wait;
        return nullptr;
    }

    // Opens a screen in the lower dialog layer, as a home tile does, as V.
    template <class V>
    V& open(const std::string& name) {
        auto* view = dynamic_cast<V*>(main->showDialog(name).get());
        if (!view) throw std::logic_error(name + " is not the expected class");
        advance(1.0 / 60);
        return *view;
    }

    // Puts items of a key into a box of the save and tells the screens.
    static void give(const std::string& box, const std::string& key, double amount) {
        mdl::addItem(mdl::current(), box, key, amount);
        event::dispatch(event::onItemChange);
        event::dispatch(event::onBuildData);
    }

    // How much of a key a box of the save holds, over all its stacks.
    static double held(const std::string& box, const std::string& key) {
        double sum = 0;
        if (const mdl::ItemBox* found = mdl::findBox(mdl::current(), box))
            for (const mdl::ItemStack& stack : found->things)
                if (stack.key == key) sum += stack.amount;
        return sum;
    }

    // A tap (began and ended) at a point of the design space.
    static void tapAt(engine::Vec2 p) {
        engine::director().input().touch(engine::TouchPhase::Began, 1, p);
        engine::director().input().touch(engine::TouchPhase::Ended, 1, p);
    }

    // The centre of a node in design coordinates.
    static engine::Vec2 centreOf(const engine::Node& node) {
        const auto size = node.contentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Sounds played since the last call, and forgets them.
    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }

    std::vector<std::string> sounds;
};

}  // namespace living_test
