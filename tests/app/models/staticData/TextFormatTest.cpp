// Filling the formats of design texts without the C printf family.

#include <gtest/gtest.h>

#include "app/models/staticData/TextFormat.h"

namespace staticData {
namespace {

TEST(TextFormat, NumberedPlaceholders) {
    const std::vector<std::string> two = {"Bed", "Big bed"};
    EXPECT_EQ(fillNumbered("%s1 has been upgraded to %s2.", two), "Bed has been upgraded to Big bed.");
    EXPECT_EQ(fillNumbered("%s2 <- %s1", two), "Big bed <- Bed");
    // A number past the end of the arguments leaves its placeholder in the text as written.
    EXPECT_EQ(fillNumbered("%s1 and %s3", two), "Bed and %s3");
    EXPECT_EQ(fillNumbered("100% %s", two), "100% %s");
    // With eleven arguments %s10 has to be read as number ten, which is index 9. Reading only the
    // first digit would give "x0!" instead.
    std::vector<std::string> eleven(11, "x");
    eleven[9] = "ten";
    EXPECT_EQ(fillNumbered("%s10!", eleven), "ten!");
}

TEST(TextFormat, PrintfStyleFormats) {
    // The vector parameter owns the arguments for the length of the call and lets each case pass a
    // braced list.
    auto fill = [](std::string_view format, std::vector<FormatArg> args) { return formatText(format, args); };
    EXPECT_EQ(fill("Current melee damage bonus:%d%%", {30.0}), "Current melee damage bonus:30%");
    EXPECT_EQ(fill("%d%%", {0.3 * 100}), "30%");
    EXPECT_EQ(fill("%s unlocked", {std::string("Coward")}), "Coward unlocked");
    EXPECT_EQ(fill("%s x %s", {std::string("wood"), 3.0}), "wood x 3");
    EXPECT_EQ(fill("%.1f h", {1.26}), "1.3 h");
    // A missing argument prints as nothing, so both blanks around it remain.
    EXPECT_EQ(fill("wait %d hours", {}), "wait  hours");
    EXPECT_EQ(fill("%n%x%", {1.0}), "%n%x%");
    EXPECT_EQ(fill("%.99999f", {1.0}), "%.99999f");
}

TEST(TextFormat, SignaturesCompareLanguages) {
    // Placeholders come out sorted and %% is left out, so a translation may change their order and
    // still match.
    EXPECT_EQ(placeholderSignature("%d of %s2 %s1 %% done"), "%d,%s1,%s2");
    EXPECT_EQ(placeholderSignature("%s1升级成了%s2。"), placeholderSignature("%s2 is what %s1 became."));
    EXPECT_NE(placeholderSignature("%d%%"), placeholderSignature("%s"));
    EXPECT_EQ(highestNumberedPlaceholder("I made %s1 (%s2)"), 2);
    EXPECT_EQ(highestNumberedPlaceholder("no arguments"), 0);
}

}  // namespace
}  // namespace staticData
