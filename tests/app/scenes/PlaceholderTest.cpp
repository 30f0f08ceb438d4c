// The stand-in for screens not built yet: every listed name opens one that
// names the screen, its close button closes it by name through the scene, and
// a screen registered for real keeps its own class.

#include "app/init/Placeholders.h"
#include "app/views/Common/Message.h"
#include "engine/ui/Label.h"
#include "support/screens/MainSceneStage.h"

namespace {

// Adds nothing to the stage fixture; the separate type only gives these tests their own suite
// name.
class PlaceholderTest : public main_scene_test::MainSceneStage {};

TEST_F(PlaceholderTest, NamesItsScreenAndClosesByNameThroughTheScene) {
    auto& scene =
        enter(main_scene_test::Confirm::StandIn, main_scene_test::Wait::None, [](mvc::ViewRegistry& screens) {
            const char* const standIn[] = {"Memory.MemoryView"};
            mvc::ViewRegistry own;
            app::addPlaceholders(own, standIn);
            screens.addFactory("test.Memory.MemoryView", *own.find("app.views.Memory.MemoryView"));
        });
    auto view = scene.showTopDialog("Memory.MemoryView");
    ASSERT_NE(dynamic_cast<views::Placeholder*>(view.get()), nullptr);
    EXPECT_EQ(view->ui<engine::ui::Label>("Text_13")->string(), "Memory");
    EXPECT_EQ(view->ui<engine::ui::Label>("ScreenName")->string(), "Memory.MemoryView");
    EXPECT_EQ(view->node().contentSize(), scene.ui("DialogTop")->contentSize()) << "it fills its layer";

    advance(0.3);  // past its show fade
    tap(*view->ui("btnClose"));
    // The scene forgets the name as soon as the button is tapped, while the view's place in the
    // layer is checked only after another 0.3 seconds.
    EXPECT_EQ(scene.findDialog("Memory.MemoryView"), nullptr);
    advance(0.3);
    EXPECT_TRUE(viewsIn("DialogTop").empty());
}

TEST_F(PlaceholderTest, EveryScreenOpenedFromTheBarsAndButtonsExists) {
    auto& scene = enter();
    // The screens are opened on top of each other and none is closed. EXPECT_NO_THROW goes on
    // after a failure, so one run reports every name that cannot be opened.
    for (const char* name :
         {"Dialog.TimeDialog", "Dialog.StatueDialog", "Dialog.TempDialog", "Setting.SettingView",
          "Memory.MemoryView", "Equip.EquipView", "Bag.BagView", "Success.SuccessView", "Dialog.ShopDialog",
          "Dialog.ContinueDialog", "Dialog.ChargeDialog", "Place.PlaceMap", "Place.Dungeon", "Home.HomeView"})
        EXPECT_NO_THROW(scene.showTopDialog(name)) << name;
}

TEST_F(PlaceholderTest, NoScreenTheGameOpensStandsIn) {
    // A name put back on the list of unbuilt screens makes this fail.
    EXPECT_TRUE(app::notBuilt().empty());
}

TEST_F(PlaceholderTest, AScreenBuiltMeanwhileKeepsItsOwnClass) {
    mvc::ViewRegistry registry;
    registry.add<views::Message>("app.views.Dialog.WaitDialog");
    const char* const leftOver[] = {"Dialog.WaitDialog", "Success.SuccessView"};
    // WaitDialog is already taken when the placeholders are added and must be skipped, while
    // SuccessView is free and gets one. Message serves here as the real class.
    app::addPlaceholders(registry, leftOver);
    // The registry is moved into the app, so it has to be complete by now.
    makeApp(std::move(registry));
    customNodes::registerAll(app->customKinds());
    EXPECT_NE(dynamic_cast<views::Message*>(app->createView("Dialog.WaitDialog").get()), nullptr);
    EXPECT_NE(dynamic_cast<views::Placeholder*>(app->createView("Success.SuccessView").get()), nullptr);
}

}  // namespace
