// Reaching the nodes of a view's layout by name.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

using mvc::Resource;

namespace {

// Looks up nodes of one layout by name and compares them with nodes reached by an explicit path.
// SetUp creates a new view for each test, so nodes that a test adds or removes, and names the view
// has already answered, do not carry over. The path walker goes through the node tree directly and
// not through ui, which keeps the expected value independent of the lookup under test.
class LookupView : public mvc::ViewBase {
public:
    static constexpr Resource<LookupView> RESOURCE_FILENAME{"Views.Lookup"};
};

class InnerView : public mvc::LayoutBase {
public:
    static constexpr Resource<InnerView> RESOURCE_FILENAME{"Views.Inner"};
};

class LayoutUiTest : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        mvc::ViewRegistry screens;
        screens.add<LookupView>("app.views.Test.Lookup").add<InnerView>("app.views.Test.Inner");
        makeApp(std::move(screens));
        view = app->createView("Test.Lookup");
    }

    engine::Node& root() { return *view->getResourceUI()->root(); }
    // Follows direct children from the root, one name per step. For "A/A1" it takes "A" up to the
    // slash at 1, then "A1" from 2 to the end, and stops as start becomes 5, past the length of 4.
    // A missing name gives null and ends the walk.
    engine::Node* at(const std::string& path) {
        engine::Node* n = &root();
        size_t start = 0;
        while (n && start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            n = n->childByName(path.substr(start, slash - start)).get();
            start = slash + 1;
        }
        return n;
    }

    std::shared_ptr<mvc::View> view;
};

TEST_F(LayoutUiTest, FindsTheNearestLevelFirstAndThenLevelOrder) {
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"top", "top"},                              // a direct child of the root before one at depth 2
        {"target", "B/target"},                      // depth 2 before depth 3, though A comes first
        {"twin", "C/twin"},                          // same depth: the parent first in level order
        {"deep", "A/A1/deep"},  {"inner", "inner"},  // an embedded view is found by its own name
    };
    for (const auto& c : cases) EXPECT_EQ(view->ui(c.name), at(c.expected)) << c.name;
}

TEST_F(LayoutUiTest, NeverLooksInsideAnEmbeddedViewButDoesInsideAPlate) {
    auto* inner = view->ui<mvc::View>("inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(view->ui("secret"), nullptr);
    EXPECT_TRUE(inner->ui("secret"));
    // A plate is not a view of its own, so the search goes into it and finds the button at depth
    // 3.
    EXPECT_EQ(view->ui("btnPlateClose"), at("plate/frame/btnPlateClose"));
}

TEST_F(LayoutUiTest, TypedLookupAnswersOnlyThatKind) {
    EXPECT_TRUE(view->ui<engine::ui::Button>("btnPlateClose"));
    // A node of the wrong kind answers null, just as an unknown name does.
    EXPECT_EQ(view->ui<engine::ui::Button>("top"), nullptr);
    EXPECT_EQ(view->ui<engine::ui::Button>("nothing"), nullptr);
}

TEST_F(LayoutUiTest, AFoundNodeStaysTheAnswerAfterItLeavesTheTree) {
    engine::Node* first = view->ui("target");
    ASSERT_TRUE(first);
    std::weak_ptr<engine::Node> weak = first->shared_from_this();
    first->removeFromParent();
    auto other = engine::Node::create();
    other->setName("target");
    root().addChild(other);
    // The tree has let go of the node, so the view that found it must be holding it. The newcomer
    // of the same name therefore does not take over the answer.
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(view->ui("target"), first);
}

TEST_F(LayoutUiTest, AMissIsNotRemembered) {
    EXPECT_EQ(view->ui("later"), nullptr);
    auto later = engine::Node::create();
    later->setName("later");
    at("A/A1")->addChild(later);
    EXPECT_EQ(view->ui("later"), later.get());
}

}  // namespace
