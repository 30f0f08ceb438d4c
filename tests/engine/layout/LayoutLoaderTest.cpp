/*
 * Loads whole layouts and checks the finished tree: which callbacks are wired, how embedded views
 * and nested plates join the host, where nodes are placed, and how the timeline runs. Most tests
 * go through loadHost, which loads Host.Dialog with a recording provider and a view factory that
 * notes each request. The tests then look up nodes by path, tap them or step the director, and
 * compare what was recorded. Nodes have to be in the scene before taps and frames are played.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

using namespace engine;
using namespace engine::layout;
using layout_test::Call;
using layout_test::RecordingProvider;

class LayoutLoaderTest : public layout_test::LayoutFixture {
protected:
    // Loads the host dialog with the recording provider and a view factory.
    LayoutResult loadHost() {
        LoadContext context;
        context.callbacks = provider.provider();
        // Stands in for real screens: each view is a plain node with one child, "inner", by which
        // a test can tell that the view's own tree survived. The arguments are noted so that a
        // test can check what the loader asked for.
        context.views = [this](const std::string& screen, const std::string& layout) {
            madeViews.push_back({screen, layout});
            auto view = Node::create();
            auto inner = Node::create();
            inner->setName("inner");
            view->addChild(inner);
            return view;
        };
        std::vector<std::string> errors;
        auto result = load("Host.Dialog", context, &errors);
        // The message is only evaluated on failure, which is when there is at least one error to
        // print.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_TRUE(result);
        // ASSERT macros need a function returning void, so a failed load is recorded above and an
        // empty result is returned. Callers therefore assert ui.root before using anything else.
        return result ? *result : LayoutResult{};
    }

    // Both are members and not locals of loadHost because the tests read them after it has
    // returned, and taps add to the provider's calls even later.
    RecordingProvider provider;
    std::vector<std::pair<std::string, std::string>> madeViews;
};

TEST_F(LayoutLoaderTest, WiresEachControlByItsKindWithTheLayoutsBaseName) {
    LayoutResult ui = loadHost();
    ASSERT_TRUE(ui.root);
    Node& root = *ui.root;
    struct Expected {
        const char* callback;
        const char* file;
        const char* path;
    };
    // The file is the base name of the layout that declares the control. btnClose comes from the
    // nested plate and so reports "plate", although it sits in the dialog's tree; the others
    // report "Dialog".
    const Expected expected[] = {
        {"onClose", "plate", "BG/Panel_frame/FileNode_1/btnClose"},
        {"onOK", "Dialog", "BG/btnOk"},
        {"onPlus", "Dialog", "BG/btnPlus"},
        {"onHeat", "Dialog", "BG/chkHeat"},
        {"onName", "Dialog", "BG/tfName"},
    };
    // The count is checked as well as each entry, so a control wired twice or without need is
    // caught.
    ASSERT_EQ(provider.wirings.size(), std::size(expected));
    for (const auto& e : expected) {
        const auto* w = provider.find(e.callback);
        ASSERT_TRUE(w) << e.callback;
        EXPECT_EQ(w->file, e.file) << e.callback;
        EXPECT_EQ(w->node, at(root, e.path)) << e.callback;
    }

    scene->addChild(ui.root);
    director().stepFrames(12);  // "show" would make the close button visible; here only taps matter
    Node* ok = at(root, "BG/btnOk");
    Node* plus = at(root, "BG/btnPlus");
    Node* heat = at(root, "BG/chkHeat");
    auto* name = static_cast<ui::TextField*>(at(root, "BG/tfName"));

    tap(*ok);
    tap(*plus);
    tap(*heat);
    tap(*heat);
    name->attach();
    // The text is full at eight characters: deleting leaves seven, and the "x" brings it back to
    // eight. Without the deletion there would be no room for the insert event expected below.
    name->deleteBackward();  // the field is full: make room first
    name->insertText("x");
    name->detach();
    const std::vector<Call> calls = {
        {"onOK", ok, std::nullopt}, {"onPlus", plus, 0},  // began
        {"onPlus", plus, 2},                              // ended
        {"onHeat", heat, 0},                              // selected
        {"onHeat", heat, 1},                              // unselected
        {"onName", name, 0},                              // attach
        {"onName", name, 3},                              // delete
        {"onName", name, 2},                              // insert
        {"onName", name, 1},                              // detach
    };
    // Compares the whole list, so order counts and an extra event is a failure too.
    EXPECT_EQ(provider.calls, calls);
}

TEST_F(LayoutLoaderTest, GivesUserDataAndCreatesEmbeddedViewsByName) {
    LayoutResult ui = loadHost();
    ASSERT_TRUE(ui.root);
    EXPECT_EQ(at(*ui.root, "BG/btnOk")->userData(), (std::vector<std::string>{"Home.HomeView", "second"}));

    ASSERT_EQ(madeViews.size(), 1u);
    // The factory receives both the screen and the layout name, in that order.
    EXPECT_EQ(madeViews[0], (std::pair<std::string, std::string>{"Common.StateCell", "Common.StateCellHp"}));
    Node* cell = at(*ui.root, "BG/cell");
    ASSERT_TRUE(cell) << "named and added by the host";
    EXPECT_EQ(cell->userData(), std::vector<std::string>{"hp"});
    EXPECT_EQ(cell->tag(), 7);
    EXPECT_EQ(cell->position(), Vec2(100, 1800));
    EXPECT_TRUE(cell->childByName("inner")) << "the view keeps its own tree";
}

TEST_F(LayoutLoaderTest, NestedPlateIsPartOfTheHostTreeAndFillsItsPanel) {
    LayoutResult ui = loadHost();
    ASSERT_TRUE(ui.root);
    Node* plate = at(*ui.root, "BG/Panel_frame/FileNode_1");
    ASSERT_TRUE(plate) << "the plate's root is renamed by the host";
    EXPECT_EQ(plate->contentSize(), Size(870, 650)) << "100 % of the panel holding it";
    for (const char* name : {"Image_2", "Image_1", "Image_4", "btnClose", "Text_13"})
        EXPECT_TRUE(plate->childByName(name)) << name;
    ASSERT_EQ(ui.animation->nested().size(), 1u);
    EXPECT_EQ(ui.animation->nested()[0]->host(), plate) << "the plate's timeline runs on its root";

    scene->addChild(ui.root);
    tap(*plate->childByName("btnClose"));
    ASSERT_EQ(provider.calls.size(), 1u);
    EXPECT_EQ(provider.calls[0].callback, "onClose") << "the plate calls the host's provider";
}

TEST_F(LayoutLoaderTest, WithoutProviderOrFactoryNothingIsWiredAndViewsStandEmpty) {
    std::vector<std::string> errors;
    auto ui = load("Host.Dialog", LoadContext{}, &errors);
    // Loading must succeed with neither callbacks nor views set; the embedded view becomes an
    // empty node that still gets its properties from the host.
    ASSERT_TRUE(ui) << errors.front();
    scene->addChild(ui->root);
    Node* cell = at(*ui->root, "BG/cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->childCount(), 0u);
    EXPECT_EQ(cell->userData(), std::vector<std::string>{"hp"});
    tap(*at(*ui->root, "BG/btnOk"));  // no listener: nothing to call, nothing breaks
}

TEST_F(LayoutLoaderTest, PercentEdgeAndStretchPlacementFollowTheParentsSize) {
    auto plate = load("Common.plate", LoadContext{});
    ASSERT_TRUE(plate);
    Node& root = *plate->root;
    // The plate is resized after loading, so the values below must follow from the new size of 972
    // x 1100 and not from the one in the file.
    root.setContentSize({972, 1100});
    root.doLayout();

    Node* background = root.childByName("Image_2").get();
    // Both margins are taken off the parent: 972 - 9.8 - 27.1 = 935.1 wide and 1100 - 81.6 - 14.8
    // = 1003.6 high. Its position is its lower left corner, 9.8 and 14.8 from the plate's edges.
    EXPECT_NEAR(background->contentSize().width, 972 - 9.8f - 27.1f, 1e-3);
    EXPECT_NEAR(background->contentSize().height, 1100 - 81.6f - 14.8f, 1e-3);
    EXPECT_NEAR(background->position().x, 9.8f, 1e-3) << "a stretched node keeps its left margin";
    EXPECT_NEAR(background->position().y, 14.8f, 1e-3);

    Node* frame = root.childByName("Image_1").get();
    EXPECT_NEAR(frame->contentSize().width, 973, 1e-3) << "half a unit over each side";

    Node* close = root.childByName("btnClose").get();
    EXPECT_EQ(close->contentSize(), Size(106, 105)) << "keeps its size";
    EXPECT_NEAR(close->position().x, 0.939f * 972, 1e-3);
    // The position is the middle of the button's height, so half of 105 is added to reach its top
    // edge: 997.5 + 52.5 = 1050.
    EXPECT_NEAR(close->position().y + 105 / 2.0f, 1100 - 50, 1e-3) << "top edge 50 below the plate's top";

    auto* title = static_cast<ui::Label*>(root.childByName("Text_13").get());
    EXPECT_EQ(title->contentSize(), Size(305, 146));
    EXPECT_NEAR(title->position().x, 486, 1e-3);
    EXPECT_NEAR(title->position().y + 146 / 2.0f, 1100 + 24, 1e-3) << "reaches 24 above the top edge";
    EXPECT_FALSE(title->isIgnoreContentAdaptWithSize());
    EXPECT_EQ(title->fontSize(), 60);
    EXPECT_EQ(title->outlineWidth(), 3);
    EXPECT_EQ(title->outlineColor(), (Color4B{155, 69, 0, 255}));

    Node* titlePlate = root.childByName("Image_4").get();
    EXPECT_NEAR(titlePlate->position().x, 0.447f * 972, 1e-3);
    EXPECT_NEAR(titlePlate->position().y, 1100 + 39, 1e-3);
}

TEST_F(LayoutLoaderTest, TimelinePlaysTheHostsRangesOverItsNodes) {
    LayoutResult ui = loadHost();
    ASSERT_TRUE(ui.root);
    Timeline& t = *ui.animation;
    EXPECT_EQ(t.duration(), 24);
    EXPECT_EQ(t.rangeLength("show"), 12);
    EXPECT_EQ(t.rangeLength("close"), 12);
    std::vector<std::pair<std::string, Node*>> events;
    t.setFrameEventHandler([&](Node* n, const std::string& name, int) { events.emplace_back(name, n); });

    scene->addChild(ui.root);
    // The timeline is bound to the root before the first play.
    t.run(*ui.root);
    Node* bg = at(*ui.root, "BG");
    auto* ok = static_cast<ui::Button*>(at(*ui.root, "BG/btnOk"));
    Node* close = at(*ui.root, "BG/Panel_frame/FileNode_1/btnClose");
    ASSERT_TRUE(t.play("show", false));
    // play already applies the first frame of the range, so the background is transparent and the
    // button hidden before any frame is stepped.
    EXPECT_EQ(bg->opacity(), 0);
    EXPECT_FALSE(close->isVisible());
    // Halfway through the twelve frames of "show", the button has appeared and the event has been
    // reported once.
    director().stepFrames(6);
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(events, (std::vector<std::pair<std::string, Node*>>{{"onFly", ok}}));
    director().stepFrames(6);
    EXPECT_EQ(bg->opacity(), 255);
    EXPECT_EQ(ok->textureNormal(), "images/btn_lit.png");
    EXPECT_FALSE(t.isPlaying());

    // Cleared so that the second check sees only what "close" reports.
    events.clear();
    t.play("close", false);
    director().stepFrames(12);
    EXPECT_EQ(bg->opacity(), 0);
    EXPECT_EQ(events, (std::vector<std::pair<std::string, Node*>>{{"onEnd", ui.root.get()}}))
        << "an event without a node belongs to the root";
}

TEST_F(LayoutLoaderTest, PropertiesApplyInTheKindsOrderNotTheFiles) {
    LayoutResult ui = loadHost();
    ASSERT_TRUE(ui.root);
    auto* name = static_cast<ui::TextField*>(at(*ui.root, "BG/tfName"));
    // The text ends up at eight characters whichever of the two properties the file gives first.
    EXPECT_EQ(name->string(), "abcdefgh") << "the limit, given after the text, still cuts it";
    EXPECT_EQ(at(*ui.root, "BG/btnOk")->localZOrder(), 2);
    // Children are kept sorted by z order, so btnOk with 2 stands last in the list wherever the
    // file puts it.
    EXPECT_EQ(ui.root->children()[0]->children().back()->name(), "btnOk") << "drawn last by its z order";
}
