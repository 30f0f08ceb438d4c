/*
 * Feeds UTF-8 texts through breakLines with a fixed style and compares the resulting lines, first
 * as plain strings over a table of cases, then with their widths, then for bytes that are not
 * valid UTF-8. The tests set the text metrics to null beforehand, because the expected breaks are
 * worked out from the estimated character widths and would shift with real font metrics.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMetrics.h"
#include "engine/ui/LineBreaker.h"

using engine::TextStyle;
using engine::ui::breakLines;
using engine::ui::TextLine;

namespace {

// With the estimate at size 20 a Latin character is 10 wide and a Chinese one 20.
TextStyle style20() {
    TextStyle s;
    s.size = 20;
    return s;
}

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
}

struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(LineBreakerTest, BreaksLikeAReaderExpects) {
    engine::setTextMetrics(nullptr);
    // A width of 0 turns wrapping off, yet line feeds still split. Blanks at a break are dropped
    // and do not count, so "abcde" fills 50 exactly. In the mixed case "我爱 open" takes 40 + 10 +
    // 40 = 90 of 100, and "source 软" takes 60 + 10 + 20 = 90, so 件 no longer fits.
    const std::vector<Case> cases = {
        {"english words", "the quick brown fox", 100, {"the quick", "brown fox"}},
        {"exact fit", "abcde", 50, {"abcde"}},
        {"trailing blanks take no room", "abcde   fg", 50, {"abcde", "fg"}},
        {"chinese characters", "我们一起去山里", 60, {"我们一", "起去山", "里"}},
        {"closing punctuation stays with its character", "你好，世界。", 60, {"你好，", "世界。"}},
        {"punctuation never starts a line", "你好，世界。", 40, {"你", "好，", "世", "界。"}},
        {"quotes stay with their neighbours", "他说“走吧”", 60, {"他", "说“走", "吧”"}},
        {"mixed chinese and english", "我爱 open source 软件", 100, {"我爱 open", "source 软", "件"}},
        {"a long word breaks by characters", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"a long word after a short one", "hi abcdefghijkl", 50, {"hi", "abcde", "fghij", "kl"}},
        {"a character wider than the line", "我", 10, {"我"}},
        {"line feeds end lines", "one\ntwo", 0, {"one", "two"}},
        {"line feeds and wrapping", "ab cd\nef", 30, {"ab", "cd", "ef"}},
        {"a final line feed gives an empty line", "a\n", 0, {"a", ""}},
        {"blank lines stay", "a\n\nb", 100, {"a", "", "b"}},
        {"no width: one line", "the quick brown fox", 0, {"the quick brown fox"}},
        {"empty text", "", 100, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(breakLines(c.text, style20(), c.width)), c.lines) << c.name;
    }
}

TEST(LineBreakerTest, LinesCarryTheirMeasuredWidth) {
    engine::setTextMetrics(nullptr);
    auto lines = breakLines("ab 山水\n", style20(), 0);
    ASSERT_EQ(lines.size(), 2u);
    // The blank inside the line counts: 2 x 10 + 10 + 2 x 20 = 70.
    EXPECT_EQ(lines[0], (TextLine{"ab 山水", 70}));
    EXPECT_EQ(lines[1], (TextLine{"", 0}));
}

TEST(LineBreakerTest, IllFormedBytesNeitherCrashNorVanish) {
    engine::setTextMetrics(nullptr);
    // The literal is in two parts because a hex escape takes in as many hex digits as follow, so
    // "\xfecd" would be read as one escape. The text holds no blank or line feed that breaking
    // could drop, so joining the lines must give back the same bytes.
    const std::string bad =
        "ab\xff\xfe"
        "cd";
    auto lines = breakLines(bad, style20(), 20);
    std::string joined;
    for (const auto& l : lines) joined += l.text;
    EXPECT_EQ(joined, bad);
}
