// The markup parser: runs in text order, attributes and their faults, the
// run rule shared with the chip fillers.

#include <gtest/gtest.h>

#include "app/util/util.h"

#include <string>
#include <vector>

#include "CustomNodes/RichTextMarkup.h"

namespace {

using customNodes::MarkupRun;

// A run as one short line: kind, then only what it carries.
std::string describe(const MarkupRun& r) {
    // Optional fields are printed only when set, in this fixed order whatever the order in the
    // markup. A run without text therefore reads "font color=255,0,0", with no empty quotes, and
    // the expected strings below must follow the same order.
    std::string s = r.kind == MarkupRun::Kind::Font ? "font" : "img";
    if (r.text) s += " '" + *r.text + "'";
    if (r.color) {
        s += " color=" + std::to_string(r.color->r) + "," + std::to_string(r.color->g) + "," +
             std::to_string(r.color->b);
    }
    // The cast drops any fraction, so 30 and 30.5 would both print as size=30.
    if (r.size) s += " size=" + std::to_string(static_cast<int>(*r.size));
    if (r.fontName) s += " font=" + *r.fontName;
    if (r.src) s += " src=" + *r.src;
    if (r.isLine) s += " line";
    if (r.isNewLine) s += " newline";
    if (r.isAllLine) s += " allline";
    // Start is left out, so an explicit Start and an alignment never given look the same here;
    // alignH='1' prints h=1.
    if (r.alignH != MarkupRun::Align::Start) s += " h=" + std::to_string(static_cast<int>(r.alignH));
    if (r.alignV != MarkupRun::Align::Start) s += " v=" + std::to_string(static_cast<int>(r.alignV));
    return s;
}

// Keeps the parser's order, so comparing the lists checks the number and sequence of runs as well
// as their content.
std::vector<std::string> parsed(const std::string& text) {
    std::vector<std::string> out;
    for (const MarkupRun& r : customNodes::parseMarkup(text)) out.push_back(describe(r));
    return out;
}

// One row of the table: the rule it shows, printed when it fails, the markup, and the described
// runs expected; an empty list means no run at all.
struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> runs;
};

// A tag that does not form a complete run is not dropped but stays as plain text, which is itself
// a font run without attributes. In the nested case the outer opening tag, the inner run and the
// leftover closing tag thus give three runs, and only the middle one has a size.
TEST(MarkupTest, ParsesRunsAndAttributes) {
    // Two kinds of bad attribute differ. One that is not written as name='value' after a blank is
    // skipped, so the run has no color at all. One written properly with an unusable color value
    // still sets a color, black: 'ff02020' has seven characters but no #, giving 0,0,0, while
    // '#33FF0A' gives 51,255,10. An unusable size is ignored instead.
    const std::vector<Case> cases = {
        {"plain text keeps blanks and line feeds", "two  words\nnext", {"font 'two  words\nnext'"}},
        {"runs in text order",
         "a<font color='#00ff00'>b</font>c<img src='x.png'>hidden</img>d",
         {"font 'a'", "font 'b' color=0,255,0", "font 'c'", "img 'hidden' src=x.png", "font 'd'"}},
        {"every attribute",
         "<font color='ff0202' size='30' fontName='g0v1.ttf' alignH='1' alignV='2'>x</font>",
         {"font 'x' color=255,2,2 size=30 font=g0v1.ttf h=1 v=2"}},
        {"a later attribute overrides an earlier one",
         "<font size='20' color='000000' size='30'>x</font>",
         {"font 'x' color=0,0,0 size=30"}},
        {"two attributes without a blank between are both lost",
         "<font color='ff0000'size='30'>x</font>",
         {"font 'x'"}},
        {"double quotes are no attribute", "<font color=\"ff0000\">x</font>", {"font 'x'"}},
        {"blanks beside = are no attribute", "<font color = 'ff0000'>x</font>", {"font 'x'"}},
        {"a value may not hold ^", "<font color='ff^000'>x</font>", {"font 'x'"}},
        {"unknown names are ignored", "<font weight='bold'>x</font>", {"font 'x'"}},
        {"six digits, either case", "<font color='33FF0a'>x</font>", {"font 'x' color=51,255,10"}},
        {"seven with #", "<font color='#33FF0A'>x</font>", {"font 'x' color=51,255,10"}},
        {"three digits are black", "<font color='fff'>x</font>", {"font 'x' color=0,0,0"}},
        {"seven without # are black", "<font color='ff02020'>x</font>", {"font 'x' color=0,0,0"}},
        {"# and five are black", "<font color='#ff020'>x</font>", {"font 'x' color=0,0,0"}},
        {"not hexadecimal is black", "<font color='zz0000'>x</font>", {"font 'x' color=0,0,0"}},
        {"flags are on for any value",
         "<font isLine='false' isNewLine='0' isAllLine='no'>x</font>",
         {"font 'x' line newline allline"}},
        {"a size that is no number is ignored", "<font size='big' alignH='left'>x</font>", {"font 'x'"}},
        {"an empty run has no text", "<font color='ff0000'></font>", {"font color=255,0,0"}},
        {"the text follows the last > before the closing tag",
         "<font size='20'>a>b</font>",
         {"font 'b' size=20"}},
        {"signs in the text show",
         "<font color='ff0202'>50% (x.y-z)</font>",
         {"font '50% (x.y-z)' color=255,2,2"}},
        {"no blank after the tag word is plain", "<font>x</font>", {"font '<font>x</font>'"}},
        {"an unclosed run is plain", "<font color='ff0000'>x", {"font '<font color='ff0000'>x'"}},
        {"a font tag whose next < does not close it is plain",
         "<font size='9'>a<b>c</font>",
         {"font '<font size='9'>a<b>c</font>'"}},
        {"nested: only the inner run is a run",
         "<font size='1'><font size='2'>in</font></font>",
         {"font '<font size='1'>'", "font 'in' size=2", "font '</font>'"}},
        {"an image run is closed by its own tag only",
         "<img src='a.png'>x</font>",
         {"font '<img src='a.png'>x</font>'"}},
        {"identical runs repeat in place",
         "<font size='1'>A</font><font size='2'>B</font><font size='1'>A</font>",
         {"font 'A' size=1", "font 'B' size=2", "font 'A' size=1"}},
        {"bars in plain text are kept",
         "a||b<font size='3'>x</font>||Orlen||",
         {"font 'a||b'", "font 'x' size=3", "font '||Orlen||'"}},
        {"a plain piece that spells the placeholder stays text",
         "<font size='1'>A</font>Orlen",
         {"font 'A' size=1", "font 'Orlen'"}},
        {"an empty text has no runs", "", {}},
    };
    // EXPECT lets the remaining rows run after a failure, so one pass shows every broken rule.
    for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.runs) << c.what;
}

// Unlike parseMarkup, fontRuns hands back the source text of each font run, tags included.
TEST(MarkupTest, FontRunsForChipsSkipEverythingElse) {
    const std::string a = "<font color='ff0202'>Wood x2</font>";
    const std::string b = "<font isNewLine='1'>Stone x1</font>";
    const std::string c = "<font color='33FF0A'>Rope x3</font>";
    // The plain " and " and the image between the runs are dropped, and the three runs come back
    // unchanged and in text order.
    EXPECT_EQ(util::fontRuns(a + " and " + b + "<img src='i.png'>pic</img>" + c),
              (std::vector<std::string>{a, b, c}));
    // Plain text and an image alone give an empty list, whereas parseMarkup turns plain text into
    // runs too.
    EXPECT_TRUE(util::fontRuns("no runs <img src='i.png'></img>").empty());
    // A font tag that encloses another tag is no run.
    EXPECT_TRUE(util::fontRuns("<font size='2'>x<img src='i.png'></img></font>").empty());
}

}  // namespace
