// What the picture widgets draw in each state: button looks and titles, check
// box ticks, bar fill, image tint, flips and nine-slice. A small theme with one
// flat look per texture makes every call easy to recognise by its colour.

#include <gtest/gtest.h>

#include "CanvasLog.h"
#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"

namespace {

using engine::Color4B;
using engine::TouchPhase;
using engine::ui::Button;
using engine::ui::CheckBox;
using engine::ui::CheckBoxEvent;
using engine::ui::Image;
using engine::ui::LoadingBar;
using engine::ui::Panel;
using engine::ui::Theme;
using engine::ui::ThemeLook;
using engine::ui::Widget;
using ui_test::CanvasLog;
using ui_test::DrawCall;

// Each texture gets a colour of its own, so a recorded fill tells which texture was drawn.
constexpr Color4B kNormal{10, 200, 10, 255}, kPressed{20, 20, 220, 255}, kDisabled{120, 120, 120, 255};
constexpr Color4B kTick{250, 250, 0, 255};

class WidgetLook : public ui_test::UiStage {
protected:
    // Replaces the empty theme from UiStage with one holding four flat looks. The base TearDown
    // removes it again.
    void SetUp() override {
        UiStage::SetUp();
        auto theme = std::make_shared<Theme>();
        // The size given here is the texture's own size, which a widget without a size takes over.
        auto flat = [&](const char* name, Color4B c, engine::Size size) {
            ThemeLook l;
            l.fill = c;
            l.size = size;
            theme->setLook(name, l);
        };
        flat("n.png", kNormal, {200, 80});
        flat("p.png", kPressed, {200, 80});
        flat("d.png", kDisabled, {200, 80});
        flat("tick.png", kTick, {60, 60});
        engine::ui::setTheme(theme);
    }

    // Colours of the shapes the node drew, in order.
    static std::vector<Color4B> fills(engine::Node& n) {
        // The node is visited on its own with an identity transform and full opacity, so neither
        // its parents nor its siblings add calls to the log.
        CanvasLog log;
        n.visit(log, {}, 255, {});
        std::vector<Color4B> out;
        for (auto& c : log.calls)
            if (c.op == DrawCall::Op::RoundFill || c.op == DrawCall::Op::Fill) out.push_back(c.color);
        return out;
    }
    static std::vector<DrawCall> texts(engine::Node& n) {
        CanvasLog log;
        n.visit(log, {}, 255, {});
        return log.of(DrawCall::Op::Text);
    }
};

TEST_F(WidgetLook, ButtonShowsPressedDimmedAndDisabledLooks) {
    auto b = place(scene, Button::create("n.png", "p.png", "d.png"), {0, 0, 200, 80});
    b->setTitleText("OK");
    b->setTitleColor({70, 47, 14});
    EXPECT_EQ(fills(*b), std::vector<Color4B>{kNormal});
    EXPECT_EQ(texts(*b).at(0).color, (Color4B{70, 47, 14, 255}));

    // The touch is left open, so the button is drawn while held. It must be ended before the next
    // state is tried, or the pressed look would stay.
    touch(TouchPhase::Began, {50, 40});
    EXPECT_EQ(fills(*b), std::vector<Color4B>{kPressed});
    touch(TouchPhase::Ended, {50, 40});

    b->setBright(false);
    EXPECT_EQ(fills(*b), std::vector<Color4B>{kDisabled});
    // The grey title belongs to the dimmed state and overrides the colour set above.
    EXPECT_EQ(texts(*b).at(0).color, (Color4B{119, 119, 119, 255}));
    touch(TouchPhase::Began, {50, 40});
    EXPECT_EQ(fills(*b), std::vector<Color4B>{kPressed}) << "a dimmed button still answers a finger";
    touch(TouchPhase::Ended, {50, 40});

    // Brightness is restored first, so the disabled look below can come from setEnabled(false)
    // alone.
    b->setBright(true);
    b->setEnabled(false);
    EXPECT_EQ(fills(*b), std::vector<Color4B>{kDisabled});
}

// With no pressed or disabled texture, both looks are worked out from the normal one. Green (200)
// falls in both; when dimmed, red must also rise above its 10, which plain darkening could not do.
TEST_F(WidgetLook, ButtonWithOnlyANormalTextureDarkensAndDimsIt) {
    auto b = place(scene, Button::create("n.png"), {0, 0, 200, 80});
    touch(TouchPhase::Began, {50, 40});
    Color4B pressed = fills(*b).at(0);
    touch(TouchPhase::Ended, {50, 40});
    EXPECT_LT(pressed.g, kNormal.g);
    b->setBright(false);
    Color4B dimmed = fills(*b).at(0);
    EXPECT_LT(dimmed.g, kNormal.g);
    EXPECT_GT(dimmed.r, kNormal.r) << "dimming greys the colour, it does not only darken it";
}

TEST_F(WidgetLook, ButtonTakesTheTextureSizeOnlyWhenUnsized) {
    auto b = Button::create("n.png");
    EXPECT_EQ(b->contentSize(), (engine::Size{200, 80}));
    b->setContentSize({50, 50});
    // The new texture is 60 by 60, but a size set by hand outlives a texture change.
    b->loadTextureNormal("tick.png");
    EXPECT_EQ(b->contentSize(), (engine::Size{50, 50}));
}

TEST_F(WidgetLook, ButtonZoomsWhileHeldWhenAsked) {
    auto b = place(scene, Button::create("n.png"), {0, 0, 200, 80});
    b->setPressedActionEnabled(true);
    touch(TouchPhase::Began, {50, 40});
    CanvasLog log;
    b->visit(log, {}, 255, {});
    auto shape = log.of(DrawCall::Op::RoundFill).at(0);
    EXPECT_FLOAT_EQ(shape.m.a, 1.1f);
    // The centre of the 200-wide button is x 100. Scaling alone would move it to 110, so the
    // transform must also shift by -10 to hold it in place.
    EXPECT_FLOAT_EQ(shape.m.apply({100, 40}).x, 100) << "zoomed about the centre";
    touch(TouchPhase::Ended, {50, 40});
}

TEST_F(WidgetLook, CheckBoxTogglesOnTapAndReportsSelectedThenUnselected) {
    auto box = place(scene, CheckBox::create("n.png", "tick.png"), {0, 0, 200, 80});
    std::vector<int> events;
    int clicks = 0;
    // Both listeners are set: a tap is reported as a change (0 selected, 1 unselected) and as an
    // ordinary click.
    box->addEventListener([&](CheckBox*, CheckBoxEvent e) { events.push_back(static_cast<int>(e)); });
    box->addClickEventListener([&](Widget*) { ++clicks; });
    EXPECT_EQ(fills(*box), std::vector<Color4B>{kNormal});

    tap({50, 40});
    EXPECT_TRUE(box->isSelected());
    // The tick comes second in the list, so it is painted over the box and not in its place.
    EXPECT_EQ(fills(*box), (std::vector<Color4B>{kNormal, kTick}));
    tap({50, 40});
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    EXPECT_EQ(clicks, 2);

    box->setSelected(true);  // from code: silent
    // Disabled after being ticked: the tap below must neither untick the box nor add a third
    // event.
    box->setEnabled(false);
    tap({50, 40});
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(box->isSelected());

    // The copy takes over the ticked state as well as the textures.
    auto copy = std::dynamic_pointer_cast<CheckBox>(box->clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(copy->textureFrontCross(), "tick.png");
}

TEST_F(WidgetLook, LoadingBarFillsItsShareFromTheChosenEdge) {
    auto bar = place(scene, LoadingBar::create("n.png", 25), {0, 0, 400, 40});
    CanvasLog log;
    bar->visit(log, {}, 255, {});
    ASSERT_EQ(log.of(DrawCall::Op::Clip).size(), 1u);
    // 25 percent of 400 is 100. The clip has that width while the shape behind it keeps the full
    // 400.
    EXPECT_EQ(log.of(DrawCall::Op::Clip)[0].rect, (engine::Rect{0, 0, 100, 40}));
    EXPECT_EQ(log.of(DrawCall::Op::RoundFill).at(0).rect, (engine::Rect{0, 0, 400, 40}))
        << "cut off at the fill edge, not squeezed";

    bar->setDirection(LoadingBar::Direction::Right);
    // In this mode the shape itself is resized and no clip is used. Filling from the right, it
    // starts at 400 - 100 = 300.
    bar->setScale9Enabled(true);
    log.calls.clear();
    bar->visit(log, {}, 255, {});
    EXPECT_TRUE(log.of(DrawCall::Op::Clip).empty());
    EXPECT_EQ(log.of(DrawCall::Op::RoundFill).at(0).rect, (engine::Rect{300, 0, 100, 40}));

    // Percentages are held to 0..100, NaN becomes 0 and fractions are kept. The first entry spells
    // out std::pair so that the list has a type the bare braces after it can convert to.
    for (auto [in, out] : {std::pair{-5.0f, 0.0f}, {140.0f, 100.0f}, {std::nanf(""), 0.0f}, {60.5f, 60.5f}}) {
        bar->setPercent(in);
        EXPECT_EQ(bar->percent(), out);
    }
    // An empty bar draws nothing at all, not even a clip of zero width.
    bar->setPercent(0);
    log.calls.clear();
    bar->visit(log, {}, 255, {});
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(WidgetLook, ImageTintsMirrorsAndDimsItsLook) {
    auto img = place(scene, Image::create("n.png"), {0, 0, 200, 80});
    img->setColor({255, 0, 255});
    img->setOpacity(128);
    img->setFlippedX(true);
    CanvasLog log;
    img->visit(log, {}, 255, {});
    auto shape = log.of(DrawCall::Op::RoundFill).at(0);
    // The tint multiplies each channel: 10 * 255 / 255 stays 10 and 200 * 0 / 255 becomes 0. The
    // opacity of 128 ends up as the alpha.
    EXPECT_EQ(shape.color, (Color4B{10, 0, 10, 128}));
    // The left edge lands on the right one, so the image flips inside its own rectangle instead of
    // swinging out to the left of x 0.
    EXPECT_FLOAT_EQ(shape.m.apply({0, 0}).x, 200) << "mirrored in place";

    img->setBright(false);
    EXPECT_NE(fills(*img).at(0), shape.color);

    auto copy = std::dynamic_pointer_cast<Image>(img->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->texture(), "n.png");
    EXPECT_EQ(copy->contentSize(), (engine::Size{200, 80}));
    EXPECT_TRUE(copy->flippedX());
}

TEST_F(WidgetLook, PanelDrawsItsColourUnderItsPictureAndClickReachesItsListener) {
    auto panel = place(scene, Panel::create(), {0, 0, 300, 300});
    panel->setBackgroundColorType(Panel::BackgroundType::Solid);
    panel->setBackgroundColor({0, 0, 0});
    panel->setBackgroundColorOpacity(102);
    panel->setBackgroundImage("tick.png");
    // The colour is recorded before the picture, with its own opacity of 102 as alpha; the picture
    // stays opaque.
    EXPECT_EQ(fills(*panel), (std::vector<Color4B>{{0, 0, 0, 102}, kTick}));

    int clicks = 0;
    panel->setTouchEnabled(true);
    panel->addClickEventListener([&](Widget*) { ++clicks; });
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetLook, ClippingPanelDrawsItsChildrenInsideItsRectangle) {
    auto panel = place(scene, Panel::create(), {10, 10, 300, 300});
    auto label = Button::create();
    label->setTitleText("child");
    // Order 5 puts this child above the one added later with the default order, which is why
    // "late" is drawn first.
    panel->addChild(label, 5);
    panel->setClippingEnabled(true);
    panel->setClippingEnabled(true);  // still one closer
    // Added after clipping was switched on, this child must still be drawn before the clip is
    // closed.
    auto late = Button::create();
    late->setTitleText("late");
    panel->addChild(late);

    CanvasLog log;
    scene->visit(log, {}, 255, {});
    std::vector<std::string> order;
    // Turns the log into a short trace, "[" for a clip and "]" for its end, so nesting and child
    // order are checked in one comparison. A second pair of brackets would mean that enabling
    // twice had clipped twice.
    for (auto& c : log.calls) {
        if (c.op == DrawCall::Op::Clip) order.push_back("[");
        if (c.op == DrawCall::Op::Unclip) order.push_back("]");
        if (c.op == DrawCall::Op::Text) order.push_back(c.text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"[", "late", "child", "]"}));

    // Cloned while clipping is on, where a mistake in copying would show as a different number of
    // children.
    auto copy = panel->clone();
    EXPECT_EQ(copy->childCount(), panel->childCount());
    // Both halves must go together: a clip without its end would cut off whatever is drawn next.
    panel->setClippingEnabled(false);
    log.calls.clear();
    scene->visit(log, {}, 255, {});
    EXPECT_TRUE(log.of(DrawCall::Op::Clip).empty());
    EXPECT_TRUE(log.of(DrawCall::Op::Unclip).empty());
}

}  // namespace
