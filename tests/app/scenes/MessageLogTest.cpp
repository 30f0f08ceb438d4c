// The message log: at most 30 lines with the oldest dropped first, scrolled to
// its end after each line, emptied by `clearMessage` (also before its set-up),
// and a line written while the scene enters kept readable after the log is set up.

#include "app/controllers/player/Start.h"
#include "app/models/gameData/Current.h"
#include "app/util/EventIds.h"
#include "support/screens/MainSceneStage.h"

namespace {

class MessageLogTest : public main_scene_test::MainSceneStage {
protected:
    engine::ui::ListView& list() const { return *main->ui<engine::ui::ListView>("ListMessage"); }
    // The texts of the log's lines, oldest first.
    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        // Items that are not rich text are skipped, so this can be shorter than the list. Tests
        // that care about every item count the items themselves.
        for (const auto& item : list().items())
            if (auto* line = dynamic_cast<customNodes::RichText*>(item.get()))
                texts.push_back(line->parsingString());
        return texts;
    }
    static std::string line(int n) { return "line " + std::to_string(n); }
};

TEST_F(MessageLogTest, KeepsTheNewestThirtyLines) {
    enter();
    // With a limit of 30, the oldest line kept is written - 30 + 1: 31 lines leave 2 to 31, and 61
    // leave 32 to 61. The second case replaces the whole log more than once.
    const std::vector<std::pair<int, int>> cases{{31, 2}, {61, 32}};  // lines written, oldest kept
    for (const auto& [written, oldest] : cases) {
        // Each case starts from an empty log, so lines from entering the scene or from the case
        // before do not count.
        event::dispatch(event::clearMessage);
        for (int n = 1; n <= written; ++n) ctr::player::print(line(n));
        const auto texts = lines();
        ASSERT_EQ(texts.size(), 30u) << written;
        EXPECT_EQ(texts.front(), line(oldest));
        EXPECT_EQ(texts.back(), line(written));
        // The log's own count must stop at the limit together with the items in the list.
        EXPECT_EQ(main->messageLog().lines(), 30);
    }
}

TEST_F(MessageLogTest, TheFirstLineGoesIntoTheLayoutsLineAndLaterOnesWrapAtTheSameWidth) {
    enter();
    auto* first = main->ui<customNodes::RichText>("Message");
    ctr::player::print(line(1));
    ctr::player::print(line(2));
    ASSERT_EQ(list().items().size(), 2u);
    // The layout's line is filled in place, so the list holds it as its first item and no empty
    // line stands above the text.
    EXPECT_EQ(list().items().front().get(), first);
    auto* second = dynamic_cast<customNodes::RichText*>(list().items().back().get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getCustomWidth(), list().contentSize().width - scenes::MessageLog::kWidthInset);
    // Later lines take their width and font size from the first, so that all of them wrap alike.
    EXPECT_EQ(second->getCustomWidth(), first->getCustomWidth());
    EXPECT_EQ(second->fontSize(), first->fontSize());
}

TEST_F(MessageLogTest, ScrollsToTheNewestLineAFrameAfterIt) {
    enter();
    for (int n = 1; n <= 12; ++n) ctr::player::print(line(n));
    // Without an overflow there would be nothing to scroll, and the percentage below would prove
    // nothing.
    ASSERT_GT(list().innerContainerSize().height, list().contentSize().height)
        << "the lines overflow the log";
    advance(0.5);
    EXPECT_NEAR(list().scrolledPercentVertical(), 100, 0.5);
}

TEST_F(MessageLogTest, ALanguageChangeEmptiesTheLogAndTheNextLineIsACopy) {
    enter();
    ctr::player::print(line(1));
    auto* first = main->ui<customNodes::RichText>("Message");
    event::dispatch(event::clearMessage);
    EXPECT_TRUE(list().items().empty());
    EXPECT_EQ(main->messageLog().lines(), 0);

    event::dispatch(event::onConsoleShow, lang::LangText{"一", "one", "一"});
    ASSERT_EQ(list().items().size(), 1u);
    EXPECT_NE(list().items().front().get(), first);
    // The expected text goes through the same language lookup, so the check holds whichever
    // language is current.
    EXPECT_EQ(lines(), std::vector<std::string>{lang::get(lang::LangText{"一", "one", "一"})});
    EXPECT_EQ(main->messageLog().lines(), 1);
}

TEST_F(MessageLogTest, ALineWrittenWhileTheSceneEntersStaysReadable) {
    // Thieves came while the player was away: entering home reports it in the log.
    mdl::current().robber.stoled.push_back({"wood", 2});
    enter();
    auto* first = main->ui<customNodes::RichText>("Message");
    ASSERT_EQ(main->messageLog().lines(), 1);
    EXPECT_FALSE(first->parsingString().empty());
    // The set-up must give its width to a line that already has text, and must keep both that text
    // and the count of one.
    EXPECT_EQ(first->getCustomWidth(), list().contentSize().width - scenes::MessageLog::kWidthInset);
    EXPECT_LE(first->contentSize().width, list().contentSize().width);
    EXPECT_GT(first->contentSize().height, 0);
}

TEST_F(MessageLogTest, EmptiedBeforeItsSetUpTheLogStillTakesLines) {
    auto list = engine::ui::ListView::create();
    list->setContentSize({1040, 244});
    auto first = customNodes::RichText::create();
    list->pushBackCustomItem(first);
    const std::weak_ptr<customNodes::RichText> firstLine = first;
    // From here the list alone owns the line, so the weak pointer expires exactly when the list
    // lets it go.
    first.reset();
    scenes::MessageLog log;
    log.bind(list.get(), firstLine.lock().get());

    // Clearing destroys the line that later ones are modelled on, so the log has to keep what it
    // needs to make a new one. The copy must still get the width of 1040 less the inset.
    log.clear();
    EXPECT_TRUE(firstLine.expired()) << "the first line went with the others";
    log.push(line(1));
    ASSERT_EQ(list->items().size(), 1u);
    auto* copy = dynamic_cast<customNodes::RichText*>(list->items().front().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parsingString(), line(1));
    EXPECT_EQ(copy->getCustomWidth(), 1040 - scenes::MessageLog::kWidthInset);
    EXPECT_EQ(log.lines(), 1);
}

}  // namespace
