#include "engine/updater/Manifest.h"

#include <algorithm>
#include <cctype>

#include "engine/storage/Json.h"
#include "engine/updater/AssetWriter.h"
#include "engine/updater/Version.h"

namespace engine {

namespace {

using json::Json;

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Updates come only over TLS, or in plain text from this machine while developing.
bool isAllowedUrl(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    if (!url.starts_with("http://")) return false;
    std::string_view rest = url.substr(7);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    return host == "127.0.0.1" || host == "localhost";
}

bool readText(const Json& object, const char* field, std::string& out, std::string* error) {
    std::optional<std::string> value = json::getString(object, field);
    if (!value || value->empty()) return fail(error, std::string(field) + ": must be a non-empty text");
    out = std::move(*value);
    return true;
}

bool readUrl(const Json& object, const char* field, std::string& out, std::string* error) {
    if (!readText(object, field, out, error)) return false;
    if (!isAllowedUrl(out)) return fail(error, std::string(field) + ": must be an https URL");
    return true;
}

bool isSha256Hex(const std::string& text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool readAsset(const std::string& path, const Json& value, ManifestAsset& out, std::string* error) {
    const std::string where = "assets[\"" + path + "\"]";
    if (!isSafeAssetPath(path)) return fail(error, where + ": path must stay inside the download folder");
    if (!value.is_object()) return fail(error, where + ": must be an object");
    const auto size = value.find("size");
    if (size == value.end() || !size->is_number_unsigned()) {
        return fail(error, where + ".size: must be a whole number of bytes");
    }
    out.size = size->get<uint64_t>();
    std::optional<std::string> sha = json::getString(value, "sha256");
    if (!sha || !isSha256Hex(*sha)) return fail(error, where + ".sha256: must be 64 hex digits");
    std::transform(sha->begin(), sha->end(), sha->begin(), [](unsigned char c) { return std::tolower(c); });
    out.sha256 = std::move(*sha);
    return true;
}

std::optional<Json> parseObject(std::string_view text, std::string* error) {
    std::string why;
    std::optional<Json> root = json::parse(text, &why);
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
    std::optional<Json> root = parseObject(text, error);
    if (!root) return std::nullopt;
    Manifest manifest;
    if (!readText(*root, "version", manifest.version, error) ||
        !readUrl(*root, "assetBaseUrl", manifest.assetBaseUrl, error) ||
        !readUrl(*root, "manifestUrl", manifest.manifestUrl, error) ||
        !readUrl(*root, "versionUrl", manifest.versionUrl, error)) {
        return std::nullopt;
    }
    const Json* assets = json::getObject(*root, "assets");
    if (!assets) {
        fail(error, "assets: must be an object of paths");
        return std::nullopt;
    }
    for (const auto& [path, value] : assets->items()) {
        if (!readAsset(path, value, manifest.assets[path], error)) return std::nullopt;
    }
    return manifest;
}

std::optional<std::string> parseVersionFile(std::string_view text, std::string* error) {
    std::optional<Json> root = parseObject(text, error);
    if (!root) return std::nullopt;
    std::string version;
    if (!readText(*root, "version", version, error)) return std::nullopt;
    if (!isVersion(version)) {
        fail(error, "version: must be numbers joined by dots, with an optional -pre-release");
        return std::nullopt;
    }
    return version;
}

}  // namespace engine
