// Filling list containers with one rich-text chip per font run.

#include <gtest/gtest.h>

#include "UtilViewStage.h"
#include "app/util/RichTextChip.h"
#include "app/util/util.h"
#include "engine/ui/ItemContainer.h"

namespace {

// A chip screen: remembers the run it was given.
template <int Kind>
class Chip : public mvc::LayoutBase, public util::RichTextChip {
public:
    static constexpr mvc::Resource<Chip> RESOURCE_FILENAME{"Views.Cell"};
    void setRichTextString(const std::string& text) override { shown = text; }
    std::string shown;
};

// Three font runs and an image; a run that encloses another tag and text outside runs are skipped.
const std::string kText =
    "<font color='#33FF0A'>wood x3</font><img src='axe.png'/>"
    "<font color='ff0202' size='30'>stone x1</font> and "
    "<font color='ff0202'>rope <b>x2</b></font>"
    "<font fontName='a.ttf'>nail x4</font>";

class FillTest : public util_test::UtilViewStage {
protected:
    void SetUp() override {
        UtilViewStage::SetUp();
        mvc::ViewRegistry screens;
        screens.add<Chip<0>>("app.views.Common.ItemList")
            .add<Chip<1>>("app.views.Common.ItemList_Place")
            .add<Chip<2>>("app.views.Common.ItemType");
        start(std::move(screens));
        container = engine::Node::create();
        auto old = engine::Node::create();
        old->setName("old");
        container->addChild(old);
    }

    template <int Kind>
    std::vector<std::string> shownRuns() const {
        std::vector<std::string> runs;
        for (const auto& child : container->children())
            if (auto* chip = dynamic_cast<Chip<Kind>*>(child.get())) runs.push_back(chip->shown);
        return runs;
    }

    engine::Node::Ptr container;
};

TEST_F(FillTest, EachFontRunBecomesOneChipInOrder) {
    util::fillTableView(container.get(), kText, true);
    ASSERT_EQ(container->childCount(), 3u);
    EXPECT_EQ(shownRuns<0>(), (std::vector<std::string>{"<font color='#33FF0A'>wood x3</font>",
                                                        "<font color='ff0202' size='30'>stone x1</font>",
                                                        "<font fontName='a.ttf'>nail x4</font>"}));
}

TEST_F(FillTest, EachFillerMakesItsOwnChipAndKeepsChildrenUnlessAsked) {
    util::fillTableViewPlace(container.get(), kText, false);
    EXPECT_EQ(container->childCount(), 4u);
    EXPECT_TRUE(container->childByName("old"));
    EXPECT_EQ(shownRuns<1>().size(), 3u);
    util::fillTableViewNew(container.get(), kText, true);
    EXPECT_EQ(shownRuns<2>().size(), 3u);
    EXPECT_EQ(container->childCount(), 3u);
}

TEST_F(FillTest, TextWithoutFontRunsAddsNoChipButStillClearsWhenAsked) {
    for (const std::string text : {"", "plain words", "<img src='axe.png'/>", "<font color='fff'>open"}) {
        util::fillTableView(container.get(), text, false);
        EXPECT_EQ(container->childCount(), 1u) << text;
        EXPECT_TRUE(container->childByName("old")) << text;
    }
    // Goods that are gone leave no chip behind: the old chips go even when nothing replaces them.
    util::fillTableView(container.get(), "", true);
    EXPECT_EQ(container->childCount(), 0u);
    util::fillTableView(nullptr, kText, true);  // nothing to fill: nothing happens
}

}  // namespace

namespace {
// A container that places its own items, as grids and pages do.
class PlacingContainer : public engine::Node, public engine::ui::ItemContainer {
public:
    void addItem(engine::Node::Ptr item) override {
        ++added;
        addChild(std::move(item));
    }
    void removeAllItems() override {
        ++cleared;
        removeAllChildren();
    }
    int added = 0, cleared = 0;
};
}  // namespace

TEST_F(FillTest, ContainersThatPlaceTheirItemsGetThemAsItems) {
    auto placing = std::make_shared<PlacingContainer>();
    util::fillTableView(placing.get(), kText, true);
    EXPECT_EQ(placing->cleared, 1);
    EXPECT_EQ(placing->added, 3);
    EXPECT_EQ(placing->childCount(), 3u);
}
