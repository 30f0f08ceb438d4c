#pragma once
// Filling the formats of the design texts. Formats come from data files, so
// they are never handed to the C printf family: these fillers understand a
// few conversions and copy everything else as written.

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace staticData {

// Replaces %s1, %s2 ... by the arguments in order; a placeholder without an argument stays as written.
std::string fillNumbered(std::string_view text, std::span<const std::string> args);

// A number as texts show it: whole numbers without decimals, others in the shortest form.
std::string numberText(double value);

// An argument of a printf-style format: a text or a number.
using FormatArg = std::variant<std::string, double>;

// Fills a printf-style format: %s takes the next argument as text, %d as a
// whole number (cut toward zero), %f and %.Nf as a number with N decimals
// (6 by default), %% is a percent sign. Arguments that are missing read as
// empty; any other % sequence is copied as written.
std::string formatText(std::string_view format, std::span<const FormatArg> args);

// The placeholders of a text: the printf-style ones in order, then the
// numbered ones sorted, e.g. "%d of %s2 %s1 %%" -> "%d,%s1,%s2". Two
// languages of one format must give the same signature.
std::string placeholderSignature(std::string_view text);

// The highest N of the %sN placeholders of a text (0 when it has none).
int highestNumberedPlaceholder(std::string_view text);

}  // namespace staticData
