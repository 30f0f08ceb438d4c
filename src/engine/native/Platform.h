#pragma once
// Which phone native side (if any) the game talks to; it decides the wire form
// of bridge messages.

#include <string_view>

namespace engine {

// Desktop builds have no native side: bridge calls send nothing.
enum class Platform { Desktop, Android, IOS };

// Stable lower-case name, for console lines and test messages.
constexpr std::string_view platformName(Platform platform) {
    switch (platform) {
        case Platform::Desktop:
            return "desktop";
        case Platform::Android:
            return "android";
        case Platform::IOS:
            return "ios";
    }
    return "unknown";
}

}  // namespace engine
