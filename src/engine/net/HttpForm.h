#pragma once
// Form bodies (application/x-www-form-urlencoded) built from name/value pairs.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Fields in the order they are sent; names may repeat.
using HttpFormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value" with every byte but letters, digits and -._~ percent-encoded,
// so values may hold '&', '=', '+' or any UTF-8 text.
std::string formEncode(const HttpFormFields& fields);

// One value escaped as formEncode escapes it: every byte but letters, digits and -._~ as %XX.
std::string percentEncode(std::string_view text);

}  // namespace engine
