// What a frame must draw again: where a changed subtree was last drawn and where
// it stands now, clipped by the nodes that clip it, or the whole picture when the
// change is not a node's own look or when a node in the subtree may draw outside
// its rectangle and nothing clips it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Dirty.h"
#include "engine/core/Node.h"
#include "support/NullCanvas.h"

namespace engine {
namespace {

using testing_support::NullCanvas;

// A kind that paints beyond its rectangle (as text and particles may).
class Spill : public Node {};

// A plain node that hides what lies behind its rectangle, like a panel of a flat colour.
class Sheet : public Node {
public:
    bool drawsInsideBounds() const override { return true; }
    std::optional<Rect> opaqueArea() const override { return localBounds(); }
};

// A node that clips its subtree to its rectangle, as a scroll view does.
class Window : public Node {
public:
    bool drawsInsideBounds() const override { return true; }
    bool clipsChildren() const override { return true; }

protected:
    bool pushChildClip(Canvas& canvas, const Affine& m) override {
        canvas.pushClip(m, localBounds());
        return true;
    }
};

class DamageTest : public ::testing::Test {
public:
    void SetUp() override {
        root = Node::create();
        root->setContentSize({1080, 1920});
        box = Node::create();
        box->setContentSize({100, 50});
        box->setPosition({10, 20});
        root->addChild(box);
        dot = Node::create();
        dot->setContentSize({10, 10});
        dot->setPosition({200, 0});  // outside its parent's rectangle
        box->addChild(dot);
        drawn();
    }
    void drawn() {
        NullCanvas canvas;
        root->visit(canvas, Affine::identity(), 255, Color3B{});
        consumeDirty();
    }
    Node::Ptr root, box, dot;
};

TEST_F(DamageTest, AMovedSubtreeDamagesWhereItWasAndWhereItIs) {
    box->setPosition({500, 20});
    std::optional<Rect> area = damagedArea(consumeDamage());
    ASSERT_TRUE(area);
    // Was 10..220 x 20..70 (the child reaching out to 220), is 500..710 x 20..70.
    EXPECT_EQ(*area, (Rect{10, 20, 700, 50}));

    drawn();
    dot->setOpacity(100);
    area = damagedArea(consumeDamage());
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, (Rect{700, 20, 10, 10}));

    drawn();
    box->setVisible(false);
    area = damagedArea(consumeDamage());
    ASSERT_TRUE(area);
    EXPECT_EQ(*area, (Rect{500, 20, 210, 50})) << "hidden: only where it was";
}

TEST_F(DamageTest, TheWholePictureWhenTheChangeCannotBeBounded) {
    struct Case {
        const char* what;
        std::function<void(DamageTest&)> change;
    };
    const Case cases[] = {
        {"a change that is not a node's own look", [](DamageTest&) { markDirty(); }},
        {"a kind that may draw outside",
         [](DamageTest& t) {
             auto spill = std::make_shared<Spill>();
             t.box->addChild(spill);
             t.drawn();
             t.box->setPosition({0, 0});
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(*this);
        Damage damage = consumeDamage();
        EXPECT_TRUE(damage.dirty) << c.what;
        EXPECT_FALSE(damagedArea(damage)) << c.what;
    }
    // And nothing changed is nothing to draw.
    drawn();
    EXPECT_FALSE(consumeDamage().dirty);
}

// A change wholly under an opaque node drawn after it damages nothing; one the
// cover does not wholly hide, or that is drawn over it, still does.
TEST_F(DamageTest, AChangeUnderAnOpaqueNodeDrawnAfterItDamagesNothing) {
    struct Case {
        const char* what;
        std::function<void(Node& sheet)> arrange;
        bool hidden;
    };
    const Case cases[] = {
        {"a cover drawn after it", [](Node&) {}, true},
        {"a cover drawn before it", [](Node& sheet) { sheet.setLocalZOrder(-1); }, false},
        {"a cover seen through", [](Node& sheet) { sheet.setOpacity(200); }, false},
        {"a cover too small",
         [](Node& sheet) {
             sheet.setContentSize({150, 100});
         },
         false},
        {"a hidden cover", [](Node& sheet) { sheet.setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        auto sheet = std::make_shared<Sheet>();
        sheet->setContentSize({400, 200});
        root->addChild(sheet);
        c.arrange(*sheet);
        drawn();
        dot->setPosition({190, 5});  // 10..220 x 20..70 before and after: under the sheet
        std::optional<Rect> area = damagedArea(consumeDamage());
        ASSERT_TRUE(area) << c.what;
        EXPECT_EQ(nothingToDraw(area), c.hidden) << c.what;
    }
}

// In a tree that runs, a child added damages where it goes and one removed where it
// was drawn.
TEST_F(DamageTest, TreeChangesDamageOnlyWhereTheSubtreeGoesOrWas) {
    root->onEnter();
    auto leaf = Node::create();
    leaf->setContentSize({30, 40});
    leaf->setPosition({300, 400});
    consumeDamage();
    box->addChild(leaf);
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{310, 420, 30, 40}));
    drawn();
    leaf->removeFromParent();
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{310, 420, 30, 40}));
    drawn();
    box->removeAllChildren();
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{210, 20, 10, 10})) << "the dot";
    root->onExit();
}

// Inside a clip only the clipped part shows: a change is cut to it, and even a kind
// that cannot tell where it draws damages no more than the clip.
TEST_F(DamageTest, AClipBoundsTheDamageOfWhatItHolds) {
    auto window = std::make_shared<Window>();
    window->setContentSize({100, 100});
    window->setPosition({0, 500});
    root->addChild(window);
    auto row = Node::create();
    row->setContentSize({100, 30});
    row->setPosition({0, 80});  // 80..110: its top 10 lie outside the window
    window->addChild(row);
    auto spill = std::make_shared<Spill>();
    spill->setContentSize({10, 10});
    window->addChild(spill);
    drawn();
    EXPECT_EQ(window->drawnBox(), (Rect{0, 500, 100, 100})) << "the clip holds the subtree's drawing";

    row->setPosition({0, 150});  // scrolled out of sight
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{0, 580, 100, 20}));
    drawn();
    spill->setPosition({5, 5});
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{0, 500, 100, 100}));
    drawn();
    window->setPosition({0, 0});
    EXPECT_EQ(damagedArea(consumeDamage()), (Rect{0, 0, 100, 600}));
}

// A hidden node's own changes show nowhere; its showing or hiding does.
TEST_F(DamageTest, AHiddenNodeMarksOnlyItsShowingAndHiding) {
    box->setVisible(false);
    EXPECT_TRUE(consumeDamage().dirty) << "hidden: where it was";
    dot->setPosition({300, 0});
    box->setOpacity(10);
    EXPECT_FALSE(consumeDamage().dirty);
    box->setVisible(true);
    EXPECT_TRUE(consumeDamage().dirty);
}

}  // namespace
}  // namespace engine
