/*
 * Turns JSON text into a Manifest or a bare version string, checking the fields it reads on the
 * way. Both public functions go through parseObject, which bounds the text and insists on an
 * object at the root; small readers then take one field each. A reader that fails answers false
 * and leaves a message in the optional error string, so the first wrong field ends the parse and
 * no half-filled Manifest is handed out.
 */
#include "engine/updater/Manifest.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/Json.h"
#include "engine/updater/AssetWriter.h"
#include "engine/updater/Version.h"

namespace engine {

namespace {

using Doc = json::SortedJson;

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Updates come only over TLS, or in plain text from this machine while developing.
bool isAllowedUrl(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    if (!url.starts_with("http://")) return false;
    std::string_view rest = url.substr(7);
    // The host ends at the first port, path, query or fragment mark, or at the end of the text. It
    // is then compared whole: "localhost:8080/a" gives "localhost" and passes, "localhost.test/a"
    // gives "localhost.test" and does not, as a prefix test would have allowed.
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    return host == "127.0.0.1" || host == "localhost";
}

// The field's text when the object holds one under that name.
const std::string* textField(const Doc& object, const char* field) {
    const auto it = object.find(field);
    // get_ptr answers null for a value that is not a string, so callers see a missing field and a
    // wrongly typed one alike.
    return it == object.end() ? nullptr : it->get_ptr<const std::string*>();
}

bool readText(const Doc& object, const char* field, std::string& out, std::string* error) {
    const std::string* value = textField(object, field);
    if (!value || value->empty()) return fail(error, std::string(field) + ": must be a non-empty text");
    out = *value;
    return true;
}

bool readUrl(const Doc& object, const char* field, std::string& out, std::string* error) {
    if (!readText(object, field, out, error)) return false;
    if (!isAllowedUrl(out)) return fail(error, std::string(field) + ": must be an https URL");
    return true;
}

bool isSha256Hex(const std::string& text) {
    // isxdigit takes both letter cases; readAsset lowers them afterwards. The unsigned char
    // parameter matters because a negative value is undefined for isxdigit.
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool readAsset(const std::string& path, const Doc& value, ManifestAsset& out, std::string* error) {
    // Tested before the path is put into any message, so an overlong path is not copied into the
    // error.
    if (path.size() > kManifestMaxPathBytes) {
        return fail(error,
                    "assets: a path is longer than " + std::to_string(kManifestMaxPathBytes) + " bytes");
    }
    const std::string where = "assets[\"" + path + "\"]";
    if (!isSafeAssetPath(path)) return fail(error, where + ": path must stay inside the download folder");
    if (!value.is_object()) return fail(error, where + ": must be an object");
    const auto size = value.find("size");
    // Refuses negative numbers, fractions and text, so the conversion to uint64_t below cannot
    // wrap: 12 passes, -1 and 1.5 do not.
    if (size == value.end() || !size->is_number_unsigned()) {
        return fail(error, where + ".size: must be a whole number of bytes");
    }
    out.size = size->get<uint64_t>();
    const std::string* sha = textField(value, "sha256");
    if (!sha || !isSha256Hex(*sha)) return fail(error, where + ".sha256: must be 64 hex digits");
    out.sha256 = *sha;
    // Digests are later compared as plain text, where "AB" and "ab" would count as different
    // files.
    std::transform(out.sha256.begin(), out.sha256.end(), out.sha256.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return true;
}

std::optional<Doc> parseObject(std::string_view text, std::string* error) {
    // Checked before parsing, so the parser's work and memory stay bounded by the limit.
    if (text.size() > kManifestMaxBytes) {
        fail(error, "longer than " + std::to_string(kManifestMaxBytes) + " bytes");
        return std::nullopt;
    }
    // Collected locally because the caller's error may be null and the message still needs its
    // prefix.
    std::string why;
    std::optional<Doc> root = json::parseSorted(text, &why);
    if (!root) {
        fail(error, "not JSON: " + why);
        return std::nullopt;
    }
    if (!root->is_object()) {
        fail(error, "must be a JSON object");
        return std::nullopt;
    }
    return root;
}

}  // namespace

std::optional<Manifest> parseManifest(std::string_view text, std::string* error) {
    std::optional<Doc> root = parseObject(text, error);
    if (!root) return std::nullopt;
    Manifest manifest;
    // The || chain stops at the first reader that fails, so error keeps that field's message.
    if (!readText(*root, "version", manifest.version, error) ||
        !readUrl(*root, "assetBaseUrl", manifest.assetBaseUrl, error) ||
        !readUrl(*root, "manifestUrl", manifest.manifestUrl, error) ||
        !readUrl(*root, "versionUrl", manifest.versionUrl, error)) {
        return std::nullopt;
    }
    const auto assets = root->find("assets");
    if (assets == root->end() || !assets->is_object()) {
        fail(error, "assets: must be an object of paths");
        return std::nullopt;
    }
    if (assets->size() > kManifestMaxAssets) {
        fail(error, "assets: more than " + std::to_string(kManifestMaxAssets) + " files");
        return std::nullopt;
    }
    // The sorted object hands its keys over in map order: each insert lands at the end.
    for (const auto& [path, value] : assets->items()) {
        ManifestAsset asset;
        if (!readAsset(path, value, asset, error)) return std::nullopt;
        // The hint only saves the search; a key that belonged elsewhere would still be put in its
        // sorted place.
        manifest.assets.emplace_hint(manifest.assets.end(), path, std::move(asset));
    }
    return manifest;
}

std::optional<std::string> parseVersionFile(std::string_view text, std::string* error) {
    std::optional<Doc> root = parseObject(text, error);
    if (!root) return std::nullopt;
    std::string version;
    if (!readText(*root, "version", version, error)) return std::nullopt;
    // Callers compare the answer with another version, so text of the wrong shape is turned away
    // here with a message.
    if (!isVersion(version)) {
        fail(error, "version: must be numbers joined by dots, with an optional -pre-release");
        return std::nullopt;
    }
    return version;
}

}  // namespace engine
