/*
 * Checks that the kind names in a layout file yield the right widget classes with their properties
 * set. One large fixture layout covers the built-in widgets, and short inline layouts cover
 * timeline paths into a list and custom kinds made by factories in the LoadContext. FakeSkeleton
 * serves as such a custom node: the loader installs its completion listener, and the test fires it
 * by hand through complete. The last test asks the kind table directly which names it knows.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "engine/layout/AnimationCompleteSource.h"
#include "engine/layout/NodeKinds.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WebView.h"

using namespace engine;
using namespace engine::layout;

namespace {

// Stands in for the skeletal animation node: a custom kind that reports completions.
class FakeSkeleton : public Node, public AnimationCompleteSource {
public:
    const char* kind() const override { return "FakeSkeleton"; }
    // Holds a single listener; setting another one replaces it.
    void setAnimationCompleteListener(Listener listener) override { listener_ = std::move(listener); }
    void complete(int track) {
        // Without a listener the completion is dropped, since calling an empty std::function would
        // throw.
        if (listener_) listener_(this, track);
    }
    std::string file;

private:
    Listener listener_;
};

// Casts a node to the widget class the test expects. The dynamic_cast checks the real type first,
// so a kind built as the wrong class is reported with the node's name; a null pointer fails that
// check too and is printed as "null".
template <typename T>
T& as(Node* n) {
    EXPECT_TRUE(dynamic_cast<T*>(n)) << (n ? n->name() : "null");
    return *static_cast<T*>(n);
}

}  // namespace

class LayoutKindsTest : public layout_test::LayoutFixture {};

TEST_F(LayoutKindsTest, EveryWidgetKindTakesItsProperties) {
    std::vector<std::string> errors;
    auto ui = load("Host.AllKinds", LoadContext{}, &errors);
    // The message is only evaluated when the check fails, so errors.front() is not touched after a
    // load that succeeded.
    ASSERT_TRUE(ui) << errors.front();
    // Everything below is looked up relative to BG, so the paths are given without that prefix.
    Node& bg = *at(*ui->root, "BG");

    auto& panel = as<ui::Panel>(&bg);
    EXPECT_EQ(panel.backgroundColorType(), ui::Panel::BackgroundType::Solid);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // commas in the colour would split it into several macro arguments.
    EXPECT_EQ(panel.backgroundColor(), (Color3B{30, 34, 28}));
    EXPECT_EQ(panel.contentSize(), Size(540, 960));

    auto& image = as<ui::Image>(at(bg, "Image_logo"));
    EXPECT_EQ(image.texture(), "images/test/logo.png");
    EXPECT_TRUE(image.isScale9Enabled());
    EXPECT_EQ(image.capInsets(), Rect(10, 10, 20, 20));
    EXPECT_EQ(image.contentSize(), Size(200, 90)) << "a texture never resizes a sized node";

    auto& title = as<ui::Label>(at(bg, "Text_title"));
    EXPECT_EQ(title.string(), "WILD HOME");
    EXPECT_EQ(title.fontSize(), 48);
    EXPECT_EQ(title.color(), (Color3B{240, 220, 160}));
    EXPECT_EQ(title.outlineColor(), (Color4B{90, 40, 0, 255}));

    auto& go = as<ui::Button>(at(bg, "btnGo"));
    EXPECT_EQ(go.textureNormal(), "images/test/button.png");
    EXPECT_EQ(go.titleText(), "GO");
    EXPECT_EQ(go.titleFontSize(), 36);
    EXPECT_EQ(go.titleColor(), (Color3B{255, 250, 235}));
    EXPECT_TRUE(go.isPressedActionEnabled());

    auto& box = as<ui::CheckBox>(at(bg, "chkSound"));
    EXPECT_TRUE(box.isSelected());
    EXPECT_EQ(box.textureFrontCross(), "images/test/tick.png");

    auto& bar = as<ui::LoadingBar>(at(bg, "barFill"));
    EXPECT_EQ(bar.percent(), 60);
    EXPECT_EQ(bar.direction(), ui::LoadingBar::Direction::Left);

    auto& field = as<ui::TextField>(at(bg, "tfName"));
    EXPECT_EQ(field.placeholder(), "your name");
    EXPECT_TRUE(field.isMaxLengthEnabled());
    EXPECT_EQ(field.maxLength(), 12);

    auto& scroll = as<ui::ScrollView>(at(bg, "scroll"));
    EXPECT_EQ(scroll.innerContainerSize(), Size(240, 300));
    EXPECT_FALSE(scroll.isScrollBarEnabled());
    EXPECT_TRUE(scroll.innerContainer()->childByName("Text_inScroll"))
        << "children go into the inner container";

    auto& list = as<ui::ListView>(at(bg, "list"));
    // Has to stop the test when the count is wrong, because the next line indexes the third item.
    ASSERT_EQ(list.items().size(), 3u);
    EXPECT_EQ(list.items()[2]->name(), "item3") << "items keep the file's order";
    EXPECT_EQ(list.itemsMargin(), 4);
    EXPECT_EQ(list.gravity(), ui::ListView::Gravity::CenterHorizontal);

    auto& pages = as<ui::PageView>(at(bg, "pages"));
    EXPECT_EQ(pages.pageCount(), 2u);
    EXPECT_EQ(pages.currentPageIndex(), 0);
    EXPECT_EQ(pages.customScrollThreshold(), 80);

    auto& rich = as<ui::RichTextLabel>(at(bg, "rich"));
    EXPECT_EQ(rich.elementCount(), 4u);
    EXPECT_FALSE(rich.isIgnoreContentAdaptWithSize());
    // std::get throws when the variant holds another type, so the type is asserted first.
    ASSERT_TRUE(std::holds_alternative<ui::RichTextElement>(rich.element(1)));
    EXPECT_EQ(std::get<ui::RichTextElement>(rich.element(1)).outlineWidth, 1);

    auto& sparks = as<ui::ParticleEmitter>(at(bg, "sparks"));
    EXPECT_TRUE(sparks.isEmitting());
    EXPECT_EQ(sparks.config().emissionRate, 30);
    // The end colour has alpha 0, so the fourth component must be read from the file too and not
    // be filled in as opaque.
    EXPECT_EQ(sparks.config().endColor, (Color4B{255, 80, 0, 0}));
    EXPECT_EQ(sparks.positionType(), ui::ParticleEmitter::PositionType::Relative);

    EXPECT_EQ(as<ui::WebView>(at(bg, "web")).scriptCallbackScheme(), "game");
}

TEST_F(LayoutKindsTest, TimelinePathsReachIntoScrollContainers) {
    // The row has no texture of its own, so "a.png" can only come from the timeline. The track
    // addresses it as "list/row", just as the file nests it, whatever container the list keeps its
    // items in.
    const char* text = R"({"layout": 1, "root": {"name": "View", "children": [
        {"kind": "ListView", "name": "list",
         "children": [{"kind": "Image", "name": "row", "size": [10, 10]}]}]},
        "timeline": {"ranges": [{"name": "r", "first": 0, "last": 1}],
                     "tracks": [{"node": "list/row", "property": "texture",
                                 "keys": [{"frame": 0, "value": "a.png"}]}]}})";
    std::vector<std::string> errors;
    auto ui = loadFromText(text, "Case.List", "Case/List.json", LoadContext{}, &errors);
    ASSERT_TRUE(ui) << errors.front();
    auto& list = static_cast<ui::ListView&>(*ui->root->childByName("list"));
    // No frame is stepped before the check: play itself must apply the key at frame 0.
    ui->animation->play("r", false);
    EXPECT_EQ(static_cast<ui::Image&>(*list.items()[0]).texture(), "a.png");
}

TEST_F(LayoutKindsTest, CustomKindsAreBuiltByTheRegistryAndWireCompletions) {
    layout_test::RecordingProvider provider;
    LoadContext context;
    context.callbacks = provider.provider();
    // The factory captures this by reference and adds one entry for each node it is asked to
    // build, which later proves that it ran exactly once.
    std::vector<std::string> seenFiles;
    context.customKinds["FakeSkeleton"] = [&](const json::Json& props,
                                              const CustomNodeContext& cc) -> Node::Ptr {
        // Records what the factory is told about its place: the base name of the layout, FightView
        // and not Fight.FightView, and the node path from the root.
        seenFiles.push_back(cc.layoutFile + ":" + cc.nodePath);
        auto file = json::getString(props, "file");
        if (!file) {
            // Reports the fault before returning null. The factory names the property relative to
            // props, and the loader's error line shows it as props.file.
            cc.fail("file", "is missing");
            return nullptr;
        }
        auto node = std::make_shared<FakeSkeleton>();
        node->file = *file;
        return node;
    };
    // A custom kind cannot replace a built-in one.
    context.customKinds["Image"] = [](const json::Json&, const CustomNodeContext&) { return Node::create(); };

    const char* text = R"({"layout": 1, "root": {"name": "View", "children": [
        {"kind": "FakeSkeleton", "name": "hero", "position": [5, 6], "props": {"file": "hero.json"},
         "callback": {"name": "onHeroAcitonOver", "kind": "animationComplete"}},
        {"kind": "Image", "name": "pic"}]}})";
    std::vector<std::string> errors;
    auto ui = loadFromText(text, "Fight.FightView", "Fight/FightView.json", context, &errors);
    ASSERT_TRUE(ui) << errors.front();
    // The cast fails for a plain node, so this also proves that the node made by the factory is
    // the one in the tree.
    auto* hero = dynamic_cast<FakeSkeleton*>(ui->root->childByName("hero").get());
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->file, "hero.json");
    EXPECT_EQ(hero->position(), Vec2(5, 6)) << "node properties apply to custom nodes too";
    EXPECT_EQ(seenFiles, std::vector<std::string>{"FightView:View/hero"});
    // The factory registered under "Image" returns a plain Node, so this cast would fail if it had
    // been used.
    EXPECT_TRUE(dynamic_cast<ui::Image*>(ui->root->childByName("pic").get()));

    ASSERT_EQ(provider.wirings.size(), 1u);
    EXPECT_EQ(provider.wirings[0].file, "") << "completions are wired without a layout file name";
    // The track number must arrive as the value of the call: complete(1) is recorded with 1, and
    // with hero as the sender.
    hero->complete(1);
    EXPECT_EQ(provider.calls, (std::vector<layout_test::Call>{{"onHeroAcitonOver", hero, 1}}));

    errors.clear();
    // Holds two faults, the missing file and the unknown "skin". Only the first is expected,
    // because a null from the factory ends the work on that node.
    const char* broken = R"({"layout": 1, "root": {"name": "View", "children": [
        {"kind": "FakeSkeleton", "name": "hero", "props": {}, "skin": "x"}]}})";
    EXPECT_FALSE(loadFromText(broken, "Fight.FightView", "Fight/FightView.json", context, &errors));
    ASSERT_EQ(errors.size(), 1u) << "one fault reported by the factory; the node is not built further";
    EXPECT_NE(errors[0].find("node \"View/hero\": property \"props.file\": is missing"), std::string::npos)
        << errors[0];
}

TEST_F(LayoutKindsTest, CustomNodeWithUnknownPropertyIsAFault) {
    LoadContext context;
    // This factory succeeds, so the loader goes on to the node's own properties and there finds
    // "skin", which belongs to neither the common properties nor props.
    context.customKinds["Thing"] = [](const json::Json&, const CustomNodeContext&) { return Node::create(); };
    std::vector<std::string> errors;
    EXPECT_FALSE(loadFromText(
        R"({"layout": 1, "root": {"name": "V", "children": [{"kind": "Thing", "name": "t", "skin": 1}]}})",
        "A.B", "A/B.json", context, &errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("property \"skin\": unknown property for kind \"Thing\""), std::string::npos)
        << errors[0];
}

TEST_F(LayoutKindsTest, EveryWidgetOfTheToolkitHasAKind) {
    for (const char* kind :
         {"Node", "Panel", "Image", "Button", "CheckBox", "LoadingBar", "TextField", "Text", "RichTextLabel",
          "ScrollView", "ListView", "PageView", "Particle", "WebView"}) {
        const KindSpec* spec = findKind(kind);
        ASSERT_TRUE(spec) << kind;
        // Three properties that every one of these kinds must accept, whatever it adds of its own.
        EXPECT_TRUE(spec->find("position") && spec->find("percentSize") && spec->find("userData")) << kind;
    }
    EXPECT_FALSE(findKind("View")) << "embedded views and plates are built by the loader itself";
    EXPECT_FALSE(findKind("Plate"));
}
