#include "engine/updater/Version.h"

#include <algorithm>

namespace engine {

namespace {

// The part before the next dot, moving text past it.
std::string_view nextPart(std::string_view& text) {
    const size_t dot = text.find('.');
    std::string_view part = text.substr(0, dot);
    text = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    return part;
}

bool allDigits(std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Numbers of any length: drop leading zeros, then the longer is larger.
int compareNumbers(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

int compareVersions(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        std::string_view pa = nextPart(a);
        std::string_view pb = nextPart(b);
        if (pa.empty()) pa = "0";
        if (pb.empty()) pb = "0";
        const int order = allDigits(pa) && allDigits(pb) ? compareNumbers(pa, pb) : pa.compare(pb);
        if (order != 0) return order < 0 ? -1 : 1;
    }
    return 0;
}

}  // namespace engine
