#pragma once
// What the two account-portal dialogs share: reading a field, handing a checked
// form to the portal bridge with the password wiped from the fields, the form
// record and every copy once the request is built, and the toasts they answer with.

#include <string>

namespace engine::ui {
class TextField;
}

namespace views::portal {

// The fixed English toasts of the sign-in dialogs.
inline constexpr const char* kLoginFieldsError = "Please fill in the valid Email/Password";
inline constexpr const char* kRegisterFieldsError = "Email/Password/Confirm Password Error!";
inline constexpr const char* kNoPortal = "Account sign-in is not available in this version";

// The field's text as typed (untrimmed); empty without a field.
std::string text(const engine::ui::TextField* field);
// Empties a password field, wiping its buffer.
void clear(engine::ui::TextField* field);
// Records the e-mail of the attempt in the run-time form (never the password) and hands the
// credentials to the bridge; password is wiped whatever happens. False, with a toast, when the
// build has no portal bridge. An empty user name signs in, a non-empty one registers.
bool send(const std::string& userName, const std::string& email, std::string& password);

}  // namespace views::portal
