#include "engine/net/HttpUrl.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// One part of a parsed URL, or nothing when the URL lacks it.
std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

HttpUrlCheck refuse(std::string reason) {
    return {false, {}, std::move(reason)};
}

}  // namespace

HttpUrlCheck checkHttpUrl(std::string_view url) {
    // curl reads C strings: a NUL would silently cut the URL short.
    if (url.find('\0') != std::string_view::npos) return refuse("URL holds a NUL byte");
    UrlHandle parsed(curl_url(), curl_url_cleanup);
    if (!parsed) return refuse("out of memory");
    const std::string text(url);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return refuse("malformed URL");
    const std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME);  // curl answers it in lower case
    if (scheme != "http" && scheme != "https") return refuse("only http and https URLs are allowed");
    std::string host = urlPart(parsed.get(), CURLUPART_HOST);
    if (host.empty()) return refuse("URL names no host");
    return {true, std::move(host), {}};
}

}  // namespace engine
