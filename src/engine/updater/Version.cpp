/*
 * Cuts version texts into release and pre-release parts and orders two such texts. Both public
 * functions go through one parser, which alone decides what counts as a version, so the comparison
 * can rely on well-formed parts. The parts are views into the caller's text: nothing is copied,
 * and they must not outlive that text.
 */
#include "engine/updater/Version.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Splits text at every separator; "1." has two parts, the second empty.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text = text.substr(at + 1);
    }
}

bool allDigits(std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool identifierChars(std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

// Numbers of any length: drop leading zeros, then the longer is larger.
int compareNumbers(std::string_view a, std::string_view b) {
    // An all-zero part has no other digit, so the minimum strips it whole and "000" equals "0". No
    // conversion to an integer means no overflow: "0010" against "9" becomes "10" against "9", and
    // the longer wins.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

struct Parsed {
    std::vector<std::string_view> release;
    std::vector<std::string_view> pre;  // empty for a release
};

bool parse(std::string_view text, Parsed& out) {
    // Only the first dash separates; later ones stay in the identifiers, so "1.0-a-b" has the
    // single identifier "a-b".
    const size_t dash = text.find('-');
    out.release = split(text.substr(0, dash), '.');
    // Splitting gives at least one part even for an empty text, so "", "1." and "1..2" are all
    // refused here for an empty part.
    if (!std::all_of(out.release.begin(), out.release.end(), allDigits)) return false;
    if (dash == std::string_view::npos) return true;
    out.pre = split(text.substr(dash + 1), '.');
    // "1.0-" fails on its empty identifier, so after a successful parse an empty pre list can only
    // mean a release.
    return std::all_of(out.pre.begin(), out.pre.end(), identifierChars);
}

int compareIdentifiers(std::string_view a, std::string_view b) {
    const bool na = allDigits(a), nb = allDigits(b);
    if (na && nb) return compareNumbers(a, b);
    if (na != nb) return na ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

bool isVersion(std::string_view text) {
    Parsed parsed;
    return parse(text, parsed);
}

int compareVersions(std::string_view a, std::string_view b) {
    Parsed pa, pb;
    const bool va = parse(a, pa), vb = parse(b, pb);
    if (!va || !vb) return va == vb ? 0 : (va ? 1 : -1);
    const size_t parts = std::max(pa.release.size(), pb.release.size());
    for (size_t i = 0; i < parts; ++i) {
        // Comparing "1.2" with "1.2.1" pads the first with "0" in the third round, and 0 against 1
        // makes it older.
        const std::string_view x = i < pa.release.size() ? pa.release[i] : "0";
        const std::string_view y = i < pb.release.size() ? pb.release[i] : "0";
        if (const int order = compareNumbers(x, y)) return order;
    }
    if (pa.pre.empty() || pb.pre.empty())
        return pa.pre.empty() == pb.pre.empty() ? 0 : (pa.pre.empty() ? 1 : -1);
    for (size_t i = 0; i < std::min(pa.pre.size(), pb.pre.size()); ++i) {
        if (const int order = compareIdentifiers(pa.pre[i], pb.pre[i])) return order;
    }
    return pa.pre.size() == pb.pre.size() ? 0 : (pa.pre.size() < pb.pre.size() ? -1 : 1);
}

}  // namespace engine
