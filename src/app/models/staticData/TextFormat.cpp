/*
 * Fills and inspects placeholders in the design texts by scanning each string once from left to
 * right. fillNumbered picks arguments by the number in %sN, while formatText hands them out in
 * order of appearance. The two functions at the end fill nothing: they describe a text's
 * placeholders so that texts can be compared or checked against an argument count.
 */
#include "app/models/staticData/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace staticData {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digits at `pos`; answers the number and moves `pos` past them.
int readDigits(std::string_view text, std::size_t& pos) {
    int number = 0;
    // The limit keeps the number within int: reading stops once it reaches 100000, so the result
    // is at most 999999 and further digits are left unread.
    while (pos < text.size() && isDigit(text[pos]) && number < 100000)
        number = number * 10 + (text[pos++] - '0');
    return number;
}

std::string asText(const FormatArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    return numberText(std::get<double>(arg));
}

// A text argument counts as 0 and is not parsed, so %d given the text "12" prints 0. Infinity and
// NaN count as 0 too.
double asNumber(const FormatArg& arg) {
    if (const auto* number = std::get_if<double>(&arg)) return std::isfinite(*number) ? *number : 0;
    return 0;
}

std::string fixed(double value, int decimals) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::isfinite(value) ? value : 0.0);
    return buffer;
}

}  // namespace

std::string numberText(double value) {
    if (!std::isfinite(value)) return "0";
    // The bound keeps the cast within long long. 3.0 gives "3" and 2.5 falls through to %g, which
    // keeps six significant digits: 1234567.5 gives "1.23457e+06".
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string fillNumbered(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '%' && pos + 2 < text.size() && text[pos + 1] == 's' && isDigit(text[pos + 2])) {
            std::size_t end = pos + 2;
            // Takes the whole number before looking it up, so with three arguments %s12 stays as
            // written and does not become argument 1 followed by "2".
            int n = readDigits(text, end);
            if (n >= 1 && static_cast<std::size_t>(n) <= args.size()) {
                // The argument goes straight to the output and is not scanned again, so a "%s2"
                // inside it stays literal.
                out += args[n - 1];
                pos = end;
                continue;
            }
            out.append(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        out += text[pos++];
    }
    return out;
}

std::string formatText(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t next = 0;
    std::size_t pos = 0;
    // Hands out the next argument, or null once they run out; the conversion is then dropped from
    // the output. %% takes no argument.
    auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };
    while (pos < format.size()) {
        char c = format[pos];
        if (c != '%' || pos + 1 >= format.size()) {
            out += c;
            ++pos;
            continue;
        }
        char conversion = format[pos + 1];
        if (conversion == '%') {
            out += '%';
            pos += 2;
        } else if (conversion == 's') {
            if (const FormatArg* arg = take()) out += asText(*arg);
            pos += 2;
        } else if (conversion == 'd') {
            if (const FormatArg* arg = take())
                out += std::to_string(static_cast<long long>(std::trunc(asNumber(*arg))));
            pos += 2;
        } else if (conversion == 'f') {
            if (const FormatArg* arg = take()) out += fixed(asNumber(*arg), 6);
            pos += 2;
        } else if (conversion == '.' && pos + 2 < format.size() && isDigit(format[pos + 2])) {
            std::size_t end = pos + 2;
            int decimals = readDigits(format, end);
            // "%.2f" with 1.5 gives "1.50". In "%.2x" only "%.2" is copied here, and the x follows
            // as ordinary text on the next turn.
            if (end < format.size() && format[end] == 'f' && decimals <= 20) {
                if (const FormatArg* arg = take()) out += fixed(asNumber(*arg), decimals);
                pos = end + 1;
            } else {
                out.append(format.substr(pos, end - pos));
                pos = end;
            }
        } else {
            // Copies the % alone, so the character after it is looked at afresh.
            out += c;
            ++pos;
        }
    }
    return out;
}

std::string placeholderSignature(std::string_view text) {
    // Positional conversions keep their order; numbered ones may be ordered freely by each language.
    std::vector<std::string> positional;
    std::vector<std::string> numbered;
    for (std::size_t pos = 0; pos + 1 < text.size(); ++pos) {
        if (text[pos] != '%') continue;
        char conversion = text[pos + 1];
        if (conversion == '%') {
            // Steps over the second % as well, otherwise "%%d" would count as a %d.
            ++pos;
        } else if (conversion == 's' && pos + 2 < text.size() && isDigit(text[pos + 2])) {
            std::size_t end = pos + 2;
            readDigits(text, end);
            numbered.emplace_back(text.substr(pos, end - pos));
            // Stops on the last digit because the loop's own ++pos moves past it.
            pos = end - 1;
        } else if (conversion == 's' || conversion == 'd' || conversion == 'f') {
            positional.emplace_back(text.substr(pos, 2));
            ++pos;
        } else if (conversion == '.') {
            std::size_t end = pos + 2;
            readDigits(text, end);
            if (end < text.size() && text[end] == 'f') {
                positional.emplace_back(text.substr(pos, end + 1 - pos));
                pos = end;
            }
        }
    }
    // The sort is by text, so %s10 comes before %s2; that does no harm, since every signature is
    // sorted the same way.
    std::sort(numbered.begin(), numbered.end());
    std::string signature;
    for (const auto* list : {&positional, &numbered}) {
        for (const std::string& part : *list) {
            if (!signature.empty()) signature += ',';
            signature += part;
        }
    }
    return signature;
}

// Gives the largest number, not a count: "%s3 %s1" answers 3.
int highestNumberedPlaceholder(std::string_view text) {
    int highest = 0;
    for (std::size_t pos = 0; pos + 2 < text.size(); ++pos) {
        if (text[pos] == '%' && text[pos + 1] == 's' && isDigit(text[pos + 2])) {
            std::size_t end = pos + 2;
            int n = readDigits(text, end);
            if (n > highest) highest = n;
            pos = end - 1;
        }
    }
    return highest;
}

}  // namespace staticData
