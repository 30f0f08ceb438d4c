// The toast shows its text, rises and closes at its animation's end; the marquee
// lines notice texts up, moves them at a constant speed, reports the strip empty
// once, and shows notices as plain text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonStage.h"
#include "CustomNodes/RichText.h"
#include "app/controllers/notice/Notice.h"
#include "app/util/event.h"
#include "app/views/Common/Message.h"
#include "app/views/Common/ZouMaDeng.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace {

using engine::director;

// Counts the onPushMessageOver events while a test pushes texts and steps frames. Marquees are
// driven through events and not by direct calls, so one left open from an earlier step could still
// hear the next push.
class ToastMarqueeTest : public common_widgets_test::CommonStage {
protected:
    void SetUp() override {
        CommonStage::SetUp();
        start();
        overListener = event::addEvent(event::onPushMessageOver, [this](engine::EventCustom&) { ++overs; });
    }
    void TearDown() override {
        // The listener holds this fixture by pointer and has to go before the fixture does.
        event::remove(overListener);
        CommonStage::TearDown();
    }

    // A marquee on the scene, as wide as the design screen.
    std::shared_ptr<mvc::View> addMarquee() {
        auto view = app->createView("Common.ZouMaDeng");
        sceneView->addChild(view->nodePtr());
        // The size is given by hand and the layout run at once, so the panel has its final width
        // and height before the first text is placed. The expected start at x = 1080 and y = 25
        // rests on this.
        view->node().setContentSize({1080, 50});
        view->node().doLayout();
        return view;
    }
    // The running texts of a marquee, oldest first.
    static std::vector<engine::ui::Label*> running(const mvc::View& marquee) {
        std::vector<engine::ui::Label*> out;
        for (const auto& child : marquee.ui("Panel")->children())
            if (child->name() != "Txt") out.push_back(dynamic_cast<engine::ui::Label*>(child.get()));
        return out;
    }
    static void push(const std::string& text) { event::dispatch(event::onPushMessage, text); }
    // Steps whole frames for about that many seconds.
    static void stepSeconds(double seconds) { director().stepFrames(int(seconds * 60)); }

    event::Listener overListener;
    int overs = 0;
};

TEST_F(ToastMarqueeTest, ToastShowsRisesAndClosesAtItsEnd) {
    auto view = app->createView(ctr::screens::kMessage);
    auto* toast = dynamic_cast<ctr::screens::Toast*>(view.get());
    ASSERT_NE(toast, nullptr);
    toast->setString("no water left");
    EXPECT_EQ(view->ui<customNodes::RichText>("txtMessage")->parsingString(), "no water left");
    // Time spent before the toast is added does not count.
    director().stepFrames(60);
    sceneView->addChild(view->nodePtr());
    // Taps go through to what lies below.
    EXPECT_FALSE(view->ui<engine::ui::Widget>("Panel")->isTouchEnabled());
    const float startY = view->ui("Panel")->position().y;
    EXPECT_NEAR(startY, 1000, 1);
    // After 80 frames the toast must still be there and have climbed, and after 95 it must be
    // gone, so its end lies between the two.
    director().stepFrames(80);
    EXPECT_EQ(view->node().parent(), sceneView);
    EXPECT_GT(view->ui("Panel")->position().y, startY + 100);
    director().stepFrames(15);
    EXPECT_EQ(view->node().parent(), nullptr);
}

TEST_F(ToastMarqueeTest, ToastQueueShowsItsTextsThroughThisToast) {
    // The queue lives outside the fixture, so it is emptied before and after to keep texts from
    // passing between tests.
    ctr::notice::reset();
    ctr::notice::pushMessage(std::string("first"));
    ctr::notice::pushMessage(std::string("second"));
    director().stepFrames(1);
    std::vector<std::string> shown;
    // Looks for toasts among the scene's children and rebuilds the list on each call, so a closed
    // toast drops out by itself.
    const auto collect = [&] {
        shown.clear();
        for (const auto& child : sceneView->children())
            if (auto* toast = dynamic_cast<views::Message*>(child.get()))
                shown.push_back(toast->ui<customNodes::RichText>("txtMessage")->parsingString());
    };
    collect();
    EXPECT_EQ(shown, std::vector<std::string>{"first"});
    // The second toast comes while the first is still up: they overlap, and the queue does not
    // wait for the first to close.
    director().stepFrames(35);
    collect();
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    // Well beyond the life of both toasts, each of which closes in under 95 frames.
    director().stepFrames(120);
    collect();
    EXPECT_TRUE(shown.empty());
    ctr::notice::reset();
}

TEST_F(ToastMarqueeTest, MarqueeLinesTextsUpAndReportsOnceAfterTheLast) {
    auto marquee = addMarquee();
    EXPECT_EQ(marquee->ui<engine::ui::Label>("Txt")->string(), "");
    push("Someone found a well");
    push("ok");
    push("A traveller reached the far coast after forty days");
    auto texts = running(*marquee);
    ASSERT_EQ(texts.size(), 3u);
    // The widths must differ, or the checks below could not tell a common speed from one that
    // depends on the length of the text.
    ASSERT_GT(texts[2]->contentSize().width, texts[1]->contentSize().width);
    const auto right = [](const engine::ui::Label* l) { return l->position().x + l->contentSize().width; };
    EXPECT_FLOAT_EQ(texts[0]->position().x, 1080);
    // Each text starts 75 units after the end of the one before, so they do not run into each
    // other even when pushed in the same frame.
    EXPECT_FLOAT_EQ(texts[1]->position().x, right(texts[0]) + 75);
    EXPECT_FLOAT_EQ(texts[2]->position().x, right(texts[1]) + 75);
    EXPECT_FLOAT_EQ(texts[0]->position().y, 25);

    // 300 units per second, the same for all.
    const float before = texts[2]->position().x;
    director().stepFrames(60);
    EXPECT_NEAR(texts[2]->position().x, before - 300, 1);
    EXPECT_NEAR(texts[1]->position().x + texts[1]->contentSize().width + 75, texts[2]->position().x, 0.01);

    // Earlier texts leave silently; the last one reports once as it leaves.
    const double lastLeaves = (right(texts[2]) + 300) / 300 - 1;
    stepSeconds(lastLeaves - 0.1);
    EXPECT_EQ(overs, 0);
    // The two earlier texts have left by now without a report, and only the last is still moving.
    EXPECT_EQ(running(*marquee).size(), 1u);
    stepSeconds(0.2);
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(running(*marquee).empty());
    // Further time on an empty strip must not bring a second report.
    stepSeconds(5);
    EXPECT_EQ(overs, 1);
}

TEST_F(ToastMarqueeTest, SingleTextRunsFromTheRightEdgeToPastTheLeft) {
    struct Case {
        const char* text;
    };
    // An empty text is run like any other and also ends in a report, so whoever waits for the
    // event is not left hanging.
    for (const Case c : {Case{""}, Case{"A storm is coming from the west"}}) {
        overs = 0;
        auto marquee = addMarquee();
        push(c.text);
        const auto texts = running(*marquee);
        ASSERT_EQ(texts.size(), 1u);
        const float width = texts[0]->contentSize().width;
        // The left end has to cover the strip and the text's own width: a text 300 wide needs 1380
        // / 300 = 4.6 seconds. The steps stop just before that moment and then just after it.
        const double runs = (1080 + width) / 300;
        stepSeconds(runs - 0.05);
        EXPECT_EQ(overs, 0) << c.text;
        stepSeconds(0.1);
        EXPECT_EQ(overs, 1) << c.text;
        // Closed so that the next push reaches only the marquee of its own round.
        marquee->close();
    }
}

TEST_F(ToastMarqueeTest, NextTextStartsAtTheRightEdgeOnceTheLastIsWellInside) {
    auto marquee = addMarquee();
    push("ab");
    stepSeconds(1);  // its end is now about 300 units inside the strip
    push("cd");
    auto texts = running(*marquee);
    ASSERT_EQ(texts.size(), 2u);
    // The place 75 units behind the first text would be 855 plus its width, which for so short a
    // text is already inside the strip. The right edge is used instead, so the text does not
    // appear in mid-strip.
    EXPECT_FLOAT_EQ(texts[1]->position().x, 1080);
    // The run ends when the later one has left, not the first.
    stepSeconds((1080 + texts[1]->contentSize().width) / 300 + 0.05);
    EXPECT_EQ(overs, 1);
}

TEST_F(ToastMarqueeTest, NoticesAreShownAsWrittenNeverAsMarkup) {
    auto marquee = addMarquee();
    const std::string text = "<font color=#FF0000>rich</font><img src=x.png/>";
    push(text);
    const auto texts = running(*marquee);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_NE(texts[0], nullptr);  // a plain label, not a rich-text node
    EXPECT_EQ(texts[0]->string(), text);
    const auto* tmpl = marquee->ui<engine::ui::Label>("Txt");
    // The running label takes its colour and font size from the template in the layout, so
    // changing the template changes every notice.
    EXPECT_EQ(texts[0]->color(), tmpl->color());
    EXPECT_EQ(texts[0]->fontSize(), tmpl->fontSize());
}

TEST_F(ToastMarqueeTest, MarqueeLeavingWithTheSceneIsSilentAndTheNextOneStartsIdle) {
    auto first = addMarquee();
    push("left behind");
    stepSeconds(0.5);
    // Closed in mid-run; the ten seconds that follow are far longer than the crossing would have
    // taken, so a report still pending would show up.
    first->close();
    first.reset();
    stepSeconds(10);
    EXPECT_EQ(overs, 0);

    auto next = addMarquee();
    push("fresh");
    auto texts = running(*next);
    ASSERT_EQ(texts.size(), 1u);
    // Starting at the edge shows that the new marquee does not queue behind the text of the closed
    // one.
    EXPECT_FLOAT_EQ(texts[0]->position().x, 1080);
    stepSeconds((1080 + texts[0]->contentSize().width) / 300 + 0.05);
    EXPECT_EQ(overs, 1);
}

TEST_F(ToastMarqueeTest, AddressedNodesExist) {
    // The names the code looks up in the two layouts; a missing one makes ui() return null.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases{
        {"Common.Message", {"Panel", "Image_1", "txtMessage"}},
        {"Common.ZouMaDeng", {"Panel", "Txt"}},
    };
    for (const auto& [screen, names] : cases) {
        auto view = app->createView(screen);
        for (const auto& name : names) EXPECT_NE(view->ui(name), nullptr) << screen << ": " << name;
    }
}

}  // namespace
