#include "app/controllers/screens/Portal.h"

namespace ctr::screens {

namespace {

constexpr std::size_t kFieldMaxBytes = 30;
constexpr std::size_t kPasswordMinBytes = 6;

bool bytesWithin(std::string_view text, std::size_t low) {
    return text.size() >= low && text.size() <= kFieldMaxBytes;
}

}  // namespace

bool checkEmail(std::string_view text) {
    if (!bytesWithin(text, 1)) return false;
    // Some "@" with text before it, and after it some "." with text on both sides;
    // further "@" and "." may stand anywhere.
    for (std::size_t at = text.find('@', 1); at != std::string_view::npos; at = text.find('@', at + 1)) {
        for (std::size_t dot = text.find('.', at + 2); dot != std::string_view::npos;
             dot = text.find('.', dot + 1)) {
            if (dot + 1 < text.size()) return true;
        }
    }
    return false;
}

bool checkUserName(std::string_view text) {
    return bytesWithin(text, 1);
}

bool checkPassword(std::string_view text) {
    return bytesWithin(text, kPasswordMinBytes);
}

bool confirmPassword(std::string_view first, std::string_view second) {
    return first == second;
}

void wipeSecret(std::string& secret) {
    // volatile keeps the compiler from dropping stores to a buffer about to be emptied.
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
    secret.clear();
}

PortalBridge* portal() {
    return dynamic_cast<PortalBridge*>(sdkManager::getBridge(kPortalBridge));
}

unsigned RequestWindow::begin() {
    open_ = true;
    return ++current_;
}

void RequestWindow::expire(unsigned ticket) {
    if (ticket == current_) open_ = false;
}

bool RequestWindow::finish(unsigned ticket) {
    if (!accepts(ticket)) return false;
    open_ = false;
    return true;
}

}  // namespace ctr::screens
