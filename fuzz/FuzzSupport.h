#pragma once
// Shared by the fuzz targets: a silent console, the fuzzer's bytes as text,
// the shipped files, and the one way a target reports a broken promise.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

// Drops every console line: the parsers report each refusal, and the fuzzer
// feeds millions of refusals.
inline void silence() {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
}

// The fuzzer's input as the text a parser reads.
inline std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text of a file below the source tree's res/ ("data/ITEM.json"), or nothing.
inline std::optional<std::string> shipped(const std::string& relative) {
    std::ifstream in(std::string(WH_RESOURCE_ROOT) + "/res/" + relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Ends the run on a broken promise; the fuzzer keeps the input that did it.
[[noreturn]] inline void fault(const char* what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::abort();
}

}  // namespace fuzz
