#pragma once
// What the name entry accepts as a hero's name: trimmed of blanks, free of the
// characters that break markup and the notice board's records, free of the
// forbidden words, and short enough. The field is held to the same limits while
// the player types, so what he sees is what the test accepts.

#include <cstddef>
#include <string>
#include <string_view>

#include "app/models/staticData/NameFilter.h"

namespace views::names {

// The field's limit in characters; the byte limit is staticData::kNameMaxBytes.
inline constexpr std::size_t kFieldMaxChars = 16;

// The name without blanks (ASCII white space and the ideographic space) at either end.
std::string trimmed(std::string_view name);
// Whether the name holds "<", ">" or "|", which markup and the notice records would misread.
bool hasForbiddenCharacter(std::string_view name);
// The longest start of the text within kFieldMaxChars characters and kNameMaxBytes bytes,
// cut between characters (valid UTF-8 in, valid UTF-8 out).
std::string fitField(const std::string& text);

// The outcome of a name test, in the order the checks run.
enum class Verdict { Empty, Forbidden, TooLong, Accepted };

// Tests a typed name: blank-only is Empty, a forbidden character or word Forbidden, more than
// kNameMaxBytes bytes TooLong. `name` is the trimmed name the verdict is about.
struct Check {
    Verdict verdict;
    std::string name;
};
Check check(std::string_view typed, const staticData::NameFilter* filter);

}  // namespace views::names
