#pragma once
// Helpers shared by the framework utility tests.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace util_test {

// Console lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink([this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

// Sets a flag when destroyed: proves that a flow's locals were released.
class Sentinel {
public:
    explicit Sentinel(bool& destroyed) : destroyed_(&destroyed) {}
    Sentinel(const Sentinel&) = delete;
    Sentinel& operator=(const Sentinel&) = delete;
    ~Sentinel() { *destroyed_ = true; }

private:
    bool* destroyed_;
};

}  // namespace util_test
