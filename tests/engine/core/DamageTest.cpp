// What a frame must draw again: where a changed subtree was last drawn and where
// it stands now, or the whole picture when the change is not a node's own look,
// when a node in the subtree may draw outside its rectangle, or when nothing
// holds the node.

#include <gtest/gtest.h>

#include "engine/core/Dirty.h"
#include "engine/core/Node.h"
#include "support/NullCanvas.h"

namespace engine {
namespace {

using testing_support::NullCanvas;

// A kind that paints beyond its rectangle (as text and particles may).
class Spill : public Node {};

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
        {"a child added", [](DamageTest& t) { t.box->addChild(Node::create()); }},
        {"a kind that may draw outside",
         [](DamageTest& t) {
             auto spill = std::make_shared<Spill>();
             t.box->addChild(spill);
             t.drawn();
             t.box->setPosition({0, 0});
         }},
        {"a node no shared owner holds",
         [](DamageTest&) {
             Node loose;
             loose.setPosition({1, 1});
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

}  // namespace
}  // namespace engine
