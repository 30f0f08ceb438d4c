#include "engine/base/Log.h"

#include <cstdio>

namespace engine::log {
namespace {

Level g_level = Level::Info;
Sink g_sink;

const char* tag(Level l) {
    switch (l) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

void setLevel(Level level) { g_level = level; }
Level level() { return g_level; }
void setSink(Sink sink) { g_sink = std::move(sink); }

void write(Level l, std::string_view line) {
    if (l < g_level) return;
    if (g_sink) {
        g_sink(l, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", tag(l), static_cast<int>(line.size()), line.data());
}

}  // namespace engine::log
