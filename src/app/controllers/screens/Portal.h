#pragma once
// The publisher's account portal as the cover's sign-in dialogs use it: the
// field rules, the bridge they hand a checked form to, the busy overlay a
// request waits behind, and which request may still answer. Passwords are
// handed over by value, wiped once the request is built, never logged or stored.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/util/sdkManager.h"

namespace ctr::screens {

// The portal bridge's id in the registry.
inline constexpr const char* kPortalBridge = "pelmora";
// How long the busy overlay waits for a portal reply.
inline constexpr double kBusySeconds = 20;

// Field rules; lengths count the bytes of the UTF-8 text.
// 1 to 30 bytes shaped as something, "@", something, ".", something (any characters in each part).
bool checkEmail(std::string_view text);
// 1 to 30 bytes, any characters.
bool checkUserName(std::string_view text);
// 6 to 30 bytes, any characters.
bool checkPassword(std::string_view text);
// The two texts are identical, byte for byte.
bool confirmPassword(std::string_view first, std::string_view second);

// Overwrites a secret's bytes before emptying it, so no copy lingers in the buffer.
void wipeSecret(std::string& secret);

// The account portal (registered only by builds that carry it).
class PortalBridge : public sdkManager::Bridge {
public:
    // Signs in with a checked e-mail and password: shows the busy overlay and sends
    // the request; success ends in `onLoginSuccess`, failure in a toast.
    virtual void login(const std::string& email, std::string password) = 0;
    // Creates an account from checked fields, then signs in like login.
    virtual void registerAccount(const std::string& userName, const std::string& email,
                                 std::string password) = 0;
};

// The portal bridge in the registry; null when not registered.
PortalBridge* portal();

// A scene that can show the busy overlay (BusyScreen.h) above all of its dialogs (the cover).
class BusyHost {
public:
    virtual ~BusyHost() = default;
    // Opens the overlay, which closes itself after the seconds (its own default when 0 or less).
    virtual void showChargeDialog(double seconds) = 0;
};

// Which portal request may still answer. A request counts from begin() until its
// reply, a newer request, or the busy overlay giving up on it (expire); a bridge
// asks finish() before acting on a reply, so a late success signs nobody in.
class RequestWindow {
public:
    // A new request; any earlier one no longer counts. Answers its ticket.
    unsigned begin();
    // The overlay stopped waiting for this request.
    void expire(unsigned ticket);
    // Whether the ticket's reply would still count.
    bool accepts(unsigned ticket) const { return open_ && ticket == current_; }
    // Takes the reply of the ticket: true once for the open request, false when late or superseded.
    bool finish(unsigned ticket);

private:
    unsigned current_ = 0;  // the newest ticket
    bool open_ = false;     // its reply would still count
};

}  // namespace ctr::screens
