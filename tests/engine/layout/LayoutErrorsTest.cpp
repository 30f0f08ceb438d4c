/*
 * Feeds deliberately faulty layouts to the loader and checks that the load fails and that an error
 * line says where and why. Most layouts are JSON texts put together by small string helpers that
 * nest: track goes into tracks, and children and timeline go through holding into doc. errorsOf
 * loads such a text and hands back the error lines, and matching then looks for a single line
 * carrying every expected part. The later tests also load named fixture layouts and check how
 * layout names turn into file paths and base names.
 */
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

using namespace engine;
using namespace engine::layout;

namespace {

// A layout file around one root entry, and optionally a timeline.
std::string doc(const std::string& root, const std::string& timeline = "") {
    // The arguments are pasted in unescaped, so each must be a complete JSON value. A root of {}
    // with a timeline of {} gives {"layout": 1, "root": {}, "timeline": {}}; without a timeline
    // the member is left out altogether.
    return R"({"layout": 1, "root": )" + root + (timeline.empty() ? "" : R"(, "timeline": )" + timeline) +
           "}";
}

// A root "View" holding the given children.
std::string holding(const std::string& children, const std::string& timeline = "") {
    // The children come as a comma-separated run of entries without the square brackets, which are
    // added here. Since the root is called View, a child "a" appears in node errors as "View/a".
    return doc(R"({"name": "View", "size": [100, 100], "children": [)" + children + "]}", timeline);
}

// One track entry: {"node": ..., "property": ..., "keys": [keys]}.
std::string track(const std::string& node, const std::string& property, const std::string& keys) {
    // The keys are also passed without brackets, so several of them are simply joined with commas.
    // The node path starts below the root: "a" here is the node that errors call "View/a".
    return R"({"node": ")" + node + R"(", "property": ")" + property + R"(", "keys": [)" + keys + "]}";
}

// A timeline of the given tracks.
std::string tracks(const std::string& list) {
    return R"({"tracks": [)" + list + "]}";
}

// One row of the fault table: a complete layout text and what its error must say. The title is
// only used in the failure message, to tell which row went wrong.
struct Case {
    const char* title;
    std::string text;
    std::vector<std::string> expected;  // parts of one error line
};

}  // namespace

class LayoutErrorsTest : public layout_test::LayoutFixture {
protected:
    // Loads the text under the fixed path Case/Layout.json, which the checks later look for in the
    // error lines. A load that succeeds is recorded as a failure, but the test carries on, so one
    // bad row does not hide the rows after it.
    std::vector<std::string> errorsOf(const std::string& text, LoadContext context = {}) {
        std::vector<std::string> errors;
        EXPECT_FALSE(loadFromText(text, "Case.Layout", "Case/Layout.json", context, &errors));
        return errors;
    }

    // The first error line containing every part, or empty.
    static std::string matching(const std::vector<std::string>& errors,
                                const std::vector<std::string>& parts) {
        // Parts are plain substrings and may stand in any order, but they must all be on the same
        // line. A node named on one line and its property on another do not count as a match.
        for (const auto& line : errors) {
            bool all = true;
            // Once one part is missing, the && skips the search for the remaining parts of this
            // line.
            for (const auto& p : parts) all = all && line.find(p) != std::string::npos;
            if (all) return line;
        }
        return {};
    }
};

TEST_F(LayoutErrorsTest, EachFaultNamesTheFileTheNodeAndTheProperty) {
    // An embedded view used by the row with a track to "cell/inner". The loader must refuse such a
    // path, because a timeline can address the view itself but not the nodes inside it.
    const std::string cell = R"({"kind": "View", "name": "cell", "screen": "Common.Cell"})";
    // Timeline faults are located by zero-based index: with two keys both at frame 5, the second
    // is reported as tracks[0].keys[1].frame, which also shows that equal frames are refused and
    // not just falling ones. The row with two tracks of one property blames tracks[1], the later
    // one. Most node rows expect both the node path and the property, with a dotted name for a
    // nested member such as margins.middle.
    const Case cases[] = {
        {"unknown kind",
         holding(R"({"kind": "Sprite3D", "name": "a"})"),
         {"node \"View/a\"", "property \"kind\"", "unknown kind \"Sprite3D\""}},
        {"unknown property",
         holding(R"({"kind": "Image", "name": "a", "texure": "x.png"})"),
         {"node \"View/a\"", "property \"texure\"", "unknown property for kind \"Image\""}},
        {"property of another kind",
         holding(R"({"kind": "Image", "name": "a", "title": "OK"})"),
         {"node \"View/a\"", "property \"title\"", "unknown property"}},
        {"wrong type",
         holding(R"({"kind": "Text", "name": "t", "fontSize": "big"})"),
         {"node \"View/t\"", "property \"fontSize\"", "must be a number"}},
        {"bad colour",
         holding(R"({"name": "n", "color": [255, 300, 0]})"),
         {"node \"View/n\"", "property \"color\"", "0..255"}},
        {"bad percent pair",
         holding(R"({"name": "n", "percentPosition": [50]})"),
         {"node \"View/n\"", "property \"percentPosition\"", "in percent"}},
        {"unknown margin",
         holding(R"({"name": "n", "margins": {"middle": 3}})"),
         {"node \"View/n\"", "property \"margins.middle\"", "unknown margin"}},
        {"unknown outline member",
         holding(R"({"kind": "Text", "name": "t", "outline": {"colour": [0, 0, 0]}})"),
         {"node \"View/t\"", "property \"outline.colour\"", "unknown property"}},
        {"duplicate siblings",
         holding(R"({"name": "a"}, {"name": "b"}, {"name": "a"})"),
         {"node \"View/a\"", "property \"name\"", "another child of \"View\" has this name"}},
        {"missing name", holding(R"({"kind": "Image"})"), {"node \"View/(unnamed)\"", "property \"name\""}},
        {"bad callback kind",
         holding(R"({"kind": "Button", "name": "b", "callback": {"name": "onX", "kind": "tap"}})"),
         {"node \"View/b\"", "property \"callback.kind\"", "unknown callback kind \"tap\""}},
        {"callback the node cannot report",
         holding(R"({"kind": "Image", "name": "i", "callback": {"name": "onX", "kind": "checkbox"}})"),
         {"node \"View/i\"", "property \"callback.kind\"", "cannot report"}},
        {"click on a plain node",
         holding(R"({"name": "n", "callback": {"name": "onX", "kind": "click"}})"),
         {"node \"View/n\"", "property \"callback.kind\"", "kind \"Node\" cannot report"}},
        {"callback without a name",
         holding(R"({"kind": "Button", "name": "b", "callback": {"kind": "click"}})"),
         {"node \"View/b\"", "property \"callback.name\"", "is missing"}},
        {"view with children",
         holding(R"({"kind": "View", "name": "v", "screen": "S", "children": []})"),
         {"node \"View/v\"", "property \"children\"", "brings its own"}},
        {"view without screen",
         holding(R"({"kind": "View", "name": "v"})"),
         {"node \"View/v\"", "property \"screen\"", "is missing"}},
        {"not a layout file", R"({"root": {"name": "View"}})", {"Case/Layout.json", "property \"layout\""}},
        {"unknown top-level member",
         R"({"layout": 1, "root": {"name": "View"}, "animation": {}})",
         {"property \"animation\"", "unknown property"}},
        {"broken JSON", R"({"layout": 1, "root": )", {"Case/Layout.json", "not valid JSON"}},
        {"track to a missing node",
         holding(R"({"name": "a"})", tracks(track("b", "opacity", R"({"frame": 0, "value": 1})"))),
         {"timeline", "property \"tracks[0].node\"", "no node at the path \"b\""}},
        {"track into an embedded view",
         holding(cell, tracks(track("cell/inner", "visible", R"({"frame": 0, "value": true})"))),
         {"timeline", "property \"tracks[0].node\"", "no node at the path \"cell/inner\""}},
        {"keys out of order",
         holding(R"({"name": "a"})",
                 tracks(track("a", "rotation", R"({"frame": 5, "value": 1}, {"frame": 5, "value": 2})"))),
         {"timeline", "property \"tracks[0].keys[1].frame\"", "increasing order"}},
        {"unknown easing",
         holding(R"({"name": "a"})",
                 tracks(track("a", "rotation", R"({"frame": 0, "value": 1, "ease": "wobble"})"))),
         {"timeline", "property \"tracks[0].keys[0].ease\"", "unknown easing"}},
        {"wrong value shape",
         holding(R"({"name": "a"})", tracks(track("a", "position", R"({"frame": 0, "value": 3})"))),
         {"timeline", "property \"tracks[0].keys[0].value\"", "[x, y]"}},
        {"texture on a text",
         holding(R"({"kind": "Text", "name": "t"})",
                 tracks(track("t", "texture", R"({"frame": 0, "value": "a.png"})"))),
         {"timeline", "property \"tracks[0].property\"", "kind \"Text\" shows no texture"}},
        {"two tracks of one property",
         holding(R"({"name": "a"})", tracks(track("a", "scale", R"({"frame": 0, "value": [1, 1]})") + ", " +
                                            track("a", "scale", R"({"frame": 0, "value": [1, 1]})"))),
         {"timeline", "property \"tracks[1].property\"", "already has a track"}},
        {"range ending before it starts",
         holding(R"({"name": "a"})", R"({"ranges": [{"name": "show", "first": 12, "last": 0}]})"),
         {"timeline", "property \"ranges[0].last\"", "must not come before first"}},
        {"duplicate range",
         holding(R"({"name": "a"})",
                 R"({"ranges": [{"name": "show", "first": 0, "last": 1},
                                {"name": "show", "first": 2, "last": 3}]})"),
         {"timeline", "property \"ranges[1].name\"", "another range"}},
        {"event without a name",
         holding(R"({"name": "a"})", R"({"events": [{"node": "a", "frame": 3}]})"),
         {"timeline", "property \"events[0].name\"", "is missing"}},
        {"unknown timeline member",
         holding(R"({"name": "a"})", R"({"fps": 30})"),
         {"timeline", "property \"fps\"", "unknown property"}},
    };
    for (const Case& c : cases) {
        const auto errors = errorsOf(c.text);
        std::vector<std::string> parts = c.expected;
        // Added to every row, so that a line with the right node and property still fails the
        // check if it does not name the layout file.
        parts.push_back("Case/Layout.json");
        // A non-empty result means some line matched. Other error lines may be present as well,
        // since a row does not limit how many there are.
        EXPECT_FALSE(matching(errors, parts).empty())
            << c.title << ": no error line with all parts; got:\n"
            << (errors.empty() ? std::string("(none)") : errors.front());
    }
    // Checked once after the whole table, so it shows that something was logged but not that each
    // row was.
    EXPECT_FALSE(logLines.empty()) << "faults are logged too";
}

TEST_F(LayoutErrorsTest, FaultsInsideAPlateNameThePlatesFileAndTheHostsNode) {
    std::vector<std::string> errors;
    EXPECT_FALSE(load("Broken.BadPlateInside", LoadContext{}, &errors));
    // The fault sits in the plate's own file, so the node path starts at that file's root, Layer,
    // and not at the host's View.
    EXPECT_FALSE(
        matching(errors, {"Broken/BadKind.json", "node \"Layer/model\"", "property \"kind\""}).empty());
    // The same failed load must also point to the host: its file, the node that embeds the plate,
    // and the layout property that names it.
    EXPECT_FALSE(
        matching(errors, {"Broken/BadPlateInside.json", "node \"View/inner\"", "property \"layout\""})
            .empty());

    // Emptied before each further load, so that a match can only come from the load just made.
    errors.clear();
    EXPECT_FALSE(load("Broken.MissingPlate", LoadContext{}, &errors));
    EXPECT_FALSE(matching(errors, {"Broken/NoSuchPlate.json", "not found"}).empty());
    EXPECT_FALSE(matching(errors, {"node \"View/FileNode_1\"", "the plate \"Broken.NoSuchPlate\""}).empty());

    errors.clear();
    // A layout that embeds itself must end in an error and not in endless recursion.
    EXPECT_FALSE(load("Broken.SelfNest", LoadContext{}, &errors));
    EXPECT_FALSE(matching(errors, {"nests itself"}).empty());
}

TEST_F(LayoutErrorsTest, LayoutNamesNeverLeaveTheSearchRoots) {
    // Each of these must be turned down as a name, with the "not a layout name" message. They
    // cover path separators, doubled, leading and trailing dots, and a space.
    for (const char* name : {"../etc.passwd", "Dialog..X", ".Dialog", "Dialog.", "Dialog/X", "", "a b"}) {
        std::vector<std::string> errors;
        EXPECT_FALSE(load(name, LoadContext{}, &errors)) << name;
        EXPECT_FALSE(matching(errors, {"not a layout name"}).empty()) << name;
    }
    // Dots in a name become folder separators and .json is appended. The base name is the part
    // after the dot, or the whole name when there is none.
    EXPECT_EQ(layoutFilePath("Dialog.ContinueDialog"), "Dialog/ContinueDialog.json");
    EXPECT_EQ(layoutFilePath("MainScene"), "MainScene.json");
    EXPECT_EQ(layoutBaseName("Common.diban_small"), "diban_small");
    EXPECT_EQ(layoutBaseName("MainScene"), "MainScene");
}

TEST_F(LayoutErrorsTest, AViewTheFactoryCannotMakeIsAFault) {
    LoadContext context;
    // A factory that is present but returns null is a fault on the screen property. That differs
    // from having no factory at all, where the view is left as an empty node and the load
    // succeeds.
    context.views = [](const std::string&, const std::string&) { return Node::Ptr(); };
    const auto errors =
        errorsOf(holding(R"({"kind": "View", "name": "cell", "screen": "Nope.Screen"})"), context);
    EXPECT_FALSE(matching(errors, {"node \"View/cell\"", "property \"screen\"", "\"Nope.Screen\""}).empty());
}
