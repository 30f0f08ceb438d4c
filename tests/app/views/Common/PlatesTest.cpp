// The dialog frame plates as their hosts use them: the close button's answer,
// stretching, the nodes a host reaches by name and which parts take touches.

#include <gtest/gtest.h>

#include "CommonStage.h"
#include "engine/ui/Panel.h"

using engine::director;

namespace {

// A host whose close handler asks to stay open when keepOpen is set.
class PlateHost : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<PlateHost> RESOURCE_FILENAME{"PlateHost.Large"};
    // Lets the layout's close button find onClose by name. BareHost registers nothing, which is
    // the case its own test needs.
    static void describe(mvc::Methods<PlateHost> m) { m.add(WH_CALLBACK(onClose)); }
    bool keepOpen = false;
    int closeTaps = 0;

private:
    // The answer is true to stay open and false to let the close go ahead. Taps are counted either
    // way.
    bool onClose() {
        ++closeTaps;
        return keepOpen;
    }
};

// A host without any close handler.
class BareHost : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<BareHost> RESOURCE_FILENAME{"PlateHost.Small"};
};

struct Box {
    float left, bottom, right, top;
};

// Converts two opposite corners and sorts them, so left stays below right even for a mirrored
// node. It gives the true outline only for nodes that are not turned at an angle, since the other
// two corners are not looked at.
Box worldBox(const engine::Node& n) {
    const auto s = n.contentSize();
    const auto a = n.convertToWorldSpace({0, 0});
    const auto b = n.convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class PlatesTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        start([](mvc::ViewRegistry& screens) {
            // app.views is one of the roots set by CommonStage, so these screens are opened as
            // Test.PlateHost and Test.BareHost.
            screens.add<PlateHost>("app.views.Test.PlateHost").add<BareHost>("app.views.Test.BareHost");
        });
    }
    template <class V = PlateHost>
    std::shared_ptr<V> open(const std::string& layout, const std::string& screen = "Test.PlateHost") {
        auto view = app->createViewAs<V>(screen, layout);
        sceneView->addChild(view->nodePtr());
        return view;
    }
    // A touchable panel under everything, counting the taps that reach it.
    int* underneath() {
        // Covers the whole stage, so any tap that a plate lets through lands here.
        auto below = engine::ui::Panel::create();
        below->setContentSize({1080, 1920});
        below->setTouchEnabled(true);
        below->addClickEventListener([this](engine::ui::Widget*) { ++belowTaps; });
        // The order of -10 puts the panel behind hosts added with the default order, whether they
        // come earlier or later.
        sceneView->addChild(below, -10);
        return &belowTaps;
    }
    int belowTaps = 0;
};

TEST_F(PlatesTest, CloseButtonClosesAfterTheCloseAnimationUnlessTheHandlerKeepsItOpen) {
    auto kept = open("PlateHost.Untitled");
    kept->keepOpen = true;
    std::weak_ptr<PlateHost> weakKept = kept;
    tap(*kept->ui("btnClose"));
    // From here only the scene keeps the host alive, so the weak reference tells whether it was
    // removed.
    kept.reset();
    // Well past the 12 frames a close takes, so a host that is still there was really kept.
    director().stepFrames(30);
    ASSERT_FALSE(weakKept.expired());
    EXPECT_EQ(weakKept.lock()->closeTaps, 1);
    EXPECT_TRUE(weakKept.lock()->node().parent());

    auto closing = open("PlateHost.Large");
    std::weak_ptr<PlateHost> weak = closing;
    tap(*closing->ui("btnClose"));
    closing.reset();
    // A tap is recorded as the screen's name together with the handler's name.
    EXPECT_EQ(app->clicks.back(), (std::pair<std::string, std::string>{"Test.PlateHost", "onClose"}));
    director().stepFrames(11);  // the host's 12-frame fade
    EXPECT_FALSE(weak.expired());
    // Frame 12 ends the fade and removes the host; the check one frame earlier fails if it goes
    // too soon.
    director().stepFrames(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PlatesTest, AHostWithoutACloseHandlerClosesSilently) {
    // The shared reference returned by open ends with this statement, and the scene then holds the
    // host alone.
    std::weak_ptr<BareHost> weak = open<BareHost>("PlateHost.Small", "Test.BareHost");
    const auto clicksBefore = app->clicks.size();
    tap(*weak.lock()->ui("btnClose"));
    director().stepFrames(12);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(app->clicks.size(), clicksBefore);
}

TEST_F(PlatesTest, StretchingGrowsBackgroundAndFrameButKeepsTitleAndCloseAtTheirDistanceFromTheTop) {
    auto design = open("PlateHost.Large");
    auto wide = open("PlateHost.LargeStretched");
    const Box plateA = worldBox(*design->ui("FileNode_1")), plateB = worldBox(*wide->ui("FileNode_1"));
    const float dw = (plateB.right - plateB.left) - (plateA.right - plateA.left);
    const float dh = (plateB.top - plateB.bottom) - (plateA.top - plateA.bottom);
    // If the two layouts had the same size, the growth checks below would compare zero with zero
    // and pass without testing anything.
    ASSERT_GT(dw, 0);
    ASSERT_GT(dh, 0);
    for (const char* kept : {"Image_4", "Text_13", "btnClose"}) {
        const Box a = worldBox(*design->ui(kept)), b = worldBox(*wide->ui(kept));
        EXPECT_NEAR(b.right - b.left, a.right - a.left, 0.01) << kept;
        EXPECT_NEAR(b.top - b.bottom, a.top - a.bottom, 0.01) << kept;
        // Measured from the top edge of each plate, so the result does not depend on where the two
        // hosts stand on the stage.
        EXPECT_NEAR(plateB.top - b.top, plateA.top - a.top, 0.01) << kept;
    }
    for (const char* grown : {"Image_2", "Image_1"}) {
        const Box a = worldBox(*design->ui(grown)), b = worldBox(*wide->ui(grown));
        // The part must grow by as much as the plate itself does. Together with an unchanged gap
        // at the top, this keeps the gap at the bottom as well.
        EXPECT_NEAR((b.right - b.left) - (a.right - a.left), dw, 0.01) << grown;
        EXPECT_NEAR((b.top - b.bottom) - (a.top - a.bottom), dh, 0.01) << grown;
        EXPECT_NEAR(plateB.top - b.top, plateA.top - a.top, 0.01) << grown;  // insets kept
    }
    // At the design size the close button's right edge meets the plate's.
    EXPECT_NEAR(worldBox(*design->ui("btnClose")).right, plateA.right, 0.5);
}

TEST_F(PlatesTest, TheUntitledPlateHasNoTitleForItsHost) {
    auto host = open("PlateHost.Untitled");
    EXPECT_EQ(host->ui("Text_13"), nullptr);
    EXPECT_EQ(host->ui("Image_4"), nullptr);
    EXPECT_NE(host->ui("btnClose"), nullptr);
}

TEST_F(PlatesTest, OnlyTheTallPlatesBackingSwallowsTouches) {
    int* below = underneath();
    auto tall = open("PlateHost.Tall");
    tap(*tall->ui("Panel_1"));
    EXPECT_EQ(*below, 0);
    // Taken away so that its backing cannot catch the next tap, which is meant for the large plate
    // alone.
    tall->node().removeFromParent();

    auto large = open("PlateHost.Large");
    tap(*large->ui("Image_2"));
    // The tap on the background reached the panel underneath, and the count of 1 is from this tap
    // alone.
    EXPECT_EQ(*below, 1);
}

// Each plate's nodes, in drawing order, as hosts and tutorial data address them.
TEST_F(PlatesTest, EachPlateHasItsNodesInDrawingOrder) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> plates = {
        {"PlateHost.Large", {"Image_2", "Image_1", "Image_4", "btnClose", "Text_13"}},
        {"PlateHost.Untitled", {"Image_2", "Image_1", "btnClose"}},
        {"PlateHost.Tall", {"Panel_1", "Image_2", "Image_1", "Image_4", "btnClose", "Text_13"}},
        {"PlateHost.Small", {"Image_2", "Image_1", "Image_4", "btnClose", "Text_13"}},
    };
    for (const auto& [layout, names] : plates) {
        auto host = open(layout);
        // FileNode_1 is the plate embedded in the host's layout. Only its direct children are
        // listed, so nodes of the host itself do not mix in.
        const engine::Node* plate = host->ui("FileNode_1");
        ASSERT_TRUE(plate) << layout;
        std::vector<std::string> order;
        for (const auto& child : plate->children()) order.push_back(child->name());
        // Comparing whole lists also catches a node too many or one missing, not just a changed
        // order.
        EXPECT_EQ(order, names) << layout;
    }
}

}  // namespace
