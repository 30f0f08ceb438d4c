/*
 * Checks how manifest and version texts are parsed and which texts are refused. Most tests start
 * from goodManifest(), change one thing, dump it to text and parse that, so a failure can come
 * only from the change. Errors are compared by their beginning, which names the field at fault.
 * The bounds on asset count, path length and text size are tried with the constants of the engine,
 * so these tests follow when a limit is changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/updater/Manifest.h"

namespace {

using engine::json::Json;

// Lower case, while goodManifest() gives its digest as 64 upper-case letters: comparing the parsed
// digest with this one shows the conversion.
const std::string kSha(64, 'a');

// Valid as it stands, including a versionUrl with plain http, which is accepted for the loopback
// address 127.0.0.1. The assets come last, and manifestWith() relies on that.
Json goodManifest() {
    return Json{{"version", "1.2.0"},
                {"assetBaseUrl", "https://updates.example/pkg"},
                {"manifestUrl", "https://updates.example/project.manifest"},
                {"versionUrl", "http://127.0.0.1:8080/version.manifest"},
                {"assets", {{"Sound/click.wav", {{"size", 12}, {"sha256", std::string(64, 'A')}}}}}};
}

TEST(ManifestTest, ReadsEveryField) {
    std::string error;
    auto manifest = engine::parseManifest(engine::json::dump(goodManifest()), &error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->version, "1.2.0");
    EXPECT_EQ(manifest->assetBaseUrl, "https://updates.example/pkg");
    EXPECT_EQ(manifest->manifestUrl, "https://updates.example/project.manifest");
    EXPECT_EQ(manifest->versionUrl, "http://127.0.0.1:8080/version.manifest");
    ASSERT_EQ(manifest->assets.size(), 1u);
    EXPECT_EQ(manifest->assets.at("Sound/click.wav").size, 12u);
    EXPECT_EQ(manifest->assets.at("Sound/click.wav").sha256, kSha) << "digests are kept in lower case";
}

TEST(ManifestTest, ErrorsNameTheField) {
    // One change to a good manifest, and the text its error must begin with.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* error;
    };
    // The cases that set "a.png" or another path add a second asset beside the valid
    // "Sound/click.wav", so the error must pick out the bad entry by its path.
    const std::vector<Case> cases = {
        {"version missing", [](Json& m) { m.erase("version"); }, "version:"},
        {"version a number", [](Json& m) { m["version"] = 3; }, "version:"},
        {"version empty", [](Json& m) { m["version"] = ""; }, "version:"},
        {"package url missing", [](Json& m) { m.erase("assetBaseUrl"); }, "assetBaseUrl:"},
        {"plain http", [](Json& m) { m["manifestUrl"] = "http://updates.example/m"; }, "manifestUrl:"},
        {"loopback look-alike", [](Json& m) { m["versionUrl"] = "http://127.0.0.1.evil.example/v"; },
         "versionUrl:"},
        {"other scheme", [](Json& m) { m["assetBaseUrl"] = "file:///etc"; }, "assetBaseUrl:"},
        {"assets missing", [](Json& m) { m.erase("assets"); }, "assets:"},
        {"assets a list", [](Json& m) { m["assets"] = Json::array(); }, "assets:"},
        {"asset not an object", [](Json& m) { m["assets"]["a.png"] = 1; }, "assets[\"a.png\"]:"},
        {"size missing",
         [](Json& m) {
             m["assets"]["a.png"] = {{"sha256", kSha}};
         },
         "assets[\"a.png\"].size:"},
        {"size negative",
         [](Json& m) {
             // Negative, fractional and text sizes are separate cases because each is a different
             // JSON value that a lenient conversion to an unsigned number could let through, -1 as
             // a huge size and 1.5 as 1.
             m["assets"]["a.png"] = {{"size", -1}, {"sha256", kSha}};
         },
         "assets[\"a.png\"].size:"},
        {"size fractional",
         [](Json& m) {
             m["assets"]["a.png"] = {{"size", 1.5}, {"sha256", kSha}};
         },
         "assets[\"a.png\"].size:"},
        {"size text",
         [](Json& m) {
             m["assets"]["a.png"] = {{"size", "1"}, {"sha256", kSha}};
         },
         "assets[\"a.png\"].size:"},
        {"sha short",
         [](Json& m) {
             m["assets"]["a.png"] = {{"size", 1}, {"sha256", "abc"}};
         },
         "assets[\"a.png\"].sha256:"},
        {"sha not hex",
         [](Json& m) {
             // The right length, so only the check of the characters can refuse it; "abc" above
             // has valid characters and fails by its length.
             m["assets"]["a.png"] = {{"size", 1}, {"sha256", std::string(64, 'g')}};
         },
         "assets[\"a.png\"].sha256:"},
        {"path escapes",
         [](Json& m) {
             m["assets"]["../a.png"] = {{"size", 1}, {"sha256", kSha}};
         },
         "assets[\"../a.png\"]:"},
        {"path absolute",
         [](Json& m) {
             m["assets"]["/etc/a.png"] = {{"size", 1}, {"sha256", kSha}};
         },
         "assets[\"/etc/a.png\"]:"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, or the changes would add up and an earlier fault could be
        // reported in place of the one under test.
        Json manifest = goodManifest();
        c.change(manifest);
        std::string error;
        EXPECT_FALSE(engine::parseManifest(engine::json::dump(manifest), &error)) << c.what;
        EXPECT_TRUE(error.starts_with(c.error)) << c.what << ": " << error;
    }
}

TEST(ManifestTest, TextThatIsNoObjectIsRefused) {
    // The last two are valid JSON, a list and a string, and are refused for not being an object.
    for (const char* text : {"", "not json", "[]", "\"1.0\""}) {
        std::string error;
        EXPECT_FALSE(engine::parseManifest(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A manifest of count one-byte assets named prefix0, prefix1, ..., written as
// text (an ordered document would itself take quadratic time to build).
std::string manifestWith(size_t count, const std::string& prefix = "f") {
    Json manifest = goodManifest();
    manifest["assets"] = Json::object();
    std::string text = engine::json::dump(manifest);
    // This needs a dump that ends in exactly "}}": assets must be empty and the last member, and
    // the dump must be compact. If goodManifest() gained a member after assets, the cut would fall
    // in the wrong place.
    text.erase(text.size() - 2);  // the closing braces of assets and of the manifest
    const std::string asset = R"(":{"size":1,"sha256":")" + kSha + R"("})";
    // Every entry but the first begins with a comma. A count of 2 gives "f0":{...},"f1":{...}, and
    // the two braces added at the end close assets and the manifest.
    for (size_t i = 0; i < count; ++i) text += (i ? ",\"" : "\"") + prefix + std::to_string(i) + asset;
    return text + "}}";
}

TEST(ManifestTest, RefusesWhatExceedsItsBounds) {
    std::string error;
    // The limit itself is still allowed; one asset more is refused.
    EXPECT_TRUE(engine::parseManifest(manifestWith(engine::kManifestMaxAssets), &error)) << error;
    EXPECT_FALSE(engine::parseManifest(manifestWith(engine::kManifestMaxAssets + 1), &error));
    EXPECT_EQ(error, "assets: more than " + std::to_string(engine::kManifestMaxAssets) + " files");

    const std::string longest(engine::kManifestMaxPathBytes, 'p');
    Json manifest = goodManifest();
    manifest["assets"][longest] = {{"size", 1}, {"sha256", kSha}};
    // A path of exactly the longest length passes. It stays in the manifest for the next check, so
    // the refusal there is due to the path with one byte more.
    EXPECT_TRUE(engine::parseManifest(engine::json::dump(manifest), &error)) << error;
    manifest["assets"][longest + "p"] = {{"size", 1}, {"sha256", kSha}};
    EXPECT_FALSE(engine::parseManifest(engine::json::dump(manifest), &error));
    EXPECT_TRUE(error.starts_with("assets: a path is longer than")) << error;

    // Padding is still text the game would read: the bound is on the bytes, before parsing.
    std::string padded = engine::json::dump(goodManifest());
    // The padding alone is as long as the limit, so the sum exceeds it however short the manifest
    // is. Spaces after a JSON document are valid, which leaves the length as the only reason to
    // refuse.
    padded.append(engine::kManifestMaxBytes, ' ');
    EXPECT_FALSE(engine::parseManifest(padded, &error));
    EXPECT_TRUE(error.starts_with("longer than")) << error;
}

TEST(ManifestTest, ManyAssetsKeepTheirPathsAndDigests) {
    std::string error;
    // The paths run from "Dir/0" to "Dir/2999"; looking up both ends shows that entries keep their
    // own keys in a large table.
    auto manifest = engine::parseManifest(manifestWith(3000, "Dir/"), &error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->assets.size(), 3000u);
    EXPECT_EQ(manifest->assets.at("Dir/2999").sha256, kSha);
    EXPECT_EQ(manifest->assets.at("Dir/0").size, 1u);
}

TEST(ManifestTest, VersionFileNamesItsVersion) {
    EXPECT_EQ(engine::parseVersionFile(R"({"version":"2.0"})"), "2.0");
    std::string error;
    // The number 2 is not converted to the text "2": a version that isn't a string gives no value,
    // and the error names the field.
    EXPECT_EQ(engine::parseVersionFile(R"({"version":2})", &error), std::nullopt);
    EXPECT_TRUE(error.starts_with("version:")) << error;
}

}  // namespace
