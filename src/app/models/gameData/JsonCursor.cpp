/*
 * Parses JSON by moving one position through the text, with a stack that holds one flag per open
 * container for the comma rule. Readers ask peek for the kind first, then consume the value. The
 * first fault is kept; from then on peek answers Bad and nextMember answers false, so later reads
 * fail as well and a caller may test error() once at the end. A false from nextKey or nextElement
 * means either the end of the container or a fault, and only error() tells them apart.
 */
#include "app/models/gameData/JsonCursor.h"

#include <charconv>

#include "engine/base/Utf8.h"

namespace mdl {

namespace {

// Deeper documents are refused, so damaged text cannot exhaust the stack of a reader.
constexpr std::size_t kMaxDepth = 256;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Expects a code point up to 0x10FFFF that is not a surrogate, which readString ensures before
// calling. Example: 0xE9 takes the two-byte branch and gives 0xC3 0xA9.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Always answers false, so a reader can return its result directly. Later faults do not replace
// the first, whose message holds the position at that moment.
bool JsonCursor::fail(std::string_view what) {
    if (!error_) error_ = "byte " + std::to_string(pos_) + ": " + std::string(what);
    return false;
}

void JsonCursor::skipSpace() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++pos_;
    }
}

JsonCursor::Kind JsonCursor::peek() {
    skipSpace();
    // Answering Bad after a fault is what stops the readers, even when a valid value comes next.
    if (error_ || pos_ >= text_.size()) return Kind::Bad;
    // Only the first character is judged: a 't' answers True before the word is checked, which is
    // left to literal.
    switch (text_[pos_]) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
            return Kind::True;
        case 'f':
            return Kind::False;
        case 'n':
            return Kind::Null;
        default:
            break;
    }
    return text_[pos_] == '-' || isDigit(text_[pos_]) ? Kind::Number : Kind::Bad;
}

bool JsonCursor::enterObject() {
    if (peek() != Kind::Object) return fail("expected an object");
    // Objects and arrays share this limit. skip() calls itself once per open container, so it also
    // bounds that recursion.
    if (first_.size() >= kMaxDepth) return fail("nested too deeply");
    ++pos_;
    first_.push_back(true);
    return true;
}

bool JsonCursor::enterArray() {
    if (peek() != Kind::Array) return fail("expected an array");
    if (first_.size() >= kMaxDepth) return fail("nested too deeply");
    ++pos_;
    first_.push_back(true);
    return true;
}

// The stack does not record whether the innermost container is an object or an array, so the
// caller must pass the matching closing character.
bool JsonCursor::nextMember(char close) {
    skipSpace();
    if (error_ || first_.empty()) return false;
    if (pos_ < text_.size() && text_[pos_] == close) {
        ++pos_;
        // The parent's flag was cleared when this container was reached as its member, so the
        // parent's next member needs a comma.
        first_.pop_back();
        return false;
    }
    // The end is tested before the comma, and not again after it. In "[1,]" the comma is read and
    // true is answered, so the fault appears when the caller reads the element and finds ']'.
    if (!first_.back()) {
        if (pos_ >= text_.size() || text_[pos_] != ',')
            return fail(std::string("expected ',' or '") + close + "'");
        ++pos_;
    }
    first_.back() = false;
    return true;
}

bool JsonCursor::nextKey(std::string& key) {
    if (!nextMember('}')) return false;
    if (peek() != Kind::String) return fail("expected a key");
    if (!readString(key)) return false;
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != ':') return fail("expected ':'");
    ++pos_;
    return true;
}

bool JsonCursor::nextElement() {
    return nextMember(']');
}

bool JsonCursor::hex4(uint32_t& out) {
    // One check covers the four reads below. The digits are consumed as they are read, so a bad
    // one is reported at the byte after it.
    if (pos_ + 4 > text_.size()) return fail("cut-off escape");
    out = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[pos_++];
        out <<= 4;
        if (isDigit(c)) {
            out |= static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            out |= static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            out |= static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return fail("bad \\u escape");
        }
    }
    return true;
}

// Alternates between copying a run of plain bytes and decoding one escape, until the closing
// quote. On a fault `out` keeps what was decoded so far.
bool JsonCursor::readString(std::string& out) {
    if (peek() != Kind::String) return fail("expected a string");
    ++pos_;
    out.clear();
    while (true) {
        const std::size_t run = pos_;
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // end the run like control characters.
        while (pos_ < text_.size() && text_[pos_] != '"' && text_[pos_] != '\\' &&
               static_cast<unsigned char>(text_[pos_]) >= 0x20) {
            ++pos_;
        }
        // Read as the writer writes: a byte that is not UTF-8 is U+FFFD, so a game
        // loaded from a damaged text equals the game its next save writes.
        engine::utf8::appendReplacingInvalid(out, text_.substr(run, pos_ - run));
        if (pos_ >= text_.size()) return fail("unterminated string");
        const char c = text_[pos_++];
        if (c == '"') return true;
        // A run stops only at a quote, a backslash or a byte below 0x20, so what remains here is a
        // control character.
        if (c != '\\') return fail("control character in a string");
        if (pos_ >= text_.size()) return fail("cut-off escape");
        const char e = text_[pos_++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xDC00 && code <= 0xDFFF) return fail("lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    uint32_t low = 0;
                    if (text_.substr(pos_, 2) != "\\u") return fail("lone high surrogate");
                    pos_ += 2;
                    if (!hex4(low)) return false;
                    if (low < 0xDC00 || low > 0xDFFF) return fail("lone high surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return fail("bad escape");
        }
    }
}

// Checks the JSON grammar by hand first, then converts the accepted span. 12 sets both results,
// 12.0 and 12e0 only `value`.
bool JsonCursor::readNumber(double& value, std::optional<int64_t>& whole) {
    if (peek() != Kind::Number) return fail("expected a number");
    const std::size_t start = pos_;
    auto digits = [&] {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
        return pos_ > from;
    };
    if (text_[pos_] == '-') ++pos_;
    // Nothing may follow a leading zero but a fraction or exponent. "012" reads as 0 and leaves
    // "12", which fails at the next comma check or shows up in atEnd.
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
    } else if (!digits()) {
        return fail("bad number");
    }
    bool integral = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        integral = false;
        if (!digits()) return fail("bad number");
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        integral = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digits()) return fail("bad number");
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    whole.reset();
    if (integral) {
        int64_t n = 0;
        // An integer too large for 64 bits is no fault; `whole` stays empty and `value` carries
        // it. For 9007199254740993 `whole` is exact, while the double becomes 9007199254740992.
        if (std::from_chars(first, last, n).ec == std::errc()) whole = n;
    }
    if (std::from_chars(first, last, value).ec != std::errc()) return fail("number out of range");
    return true;
}

bool JsonCursor::literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return fail("bad literal");
    pos_ += word.size();
    return true;
}

bool JsonCursor::readBool(bool& out) {
    const Kind kind = peek();
    if (kind != Kind::True && kind != Kind::False) return fail("expected true or false");
    out = kind == Kind::True;
    return literal(out ? "true" : "false");
}

bool JsonCursor::readNull() {
    if (peek() != Kind::Null) return fail("expected null");
    return literal("null");
}

// Uses the same readers as a normal read, so skipped text is checked as strictly as text that is
// kept.
bool JsonCursor::skip() {
    std::string scratch;
    double number = 0;
    std::optional<int64_t> whole;
    bool flag = false;
    switch (peek()) {
        case Kind::Object:
            if (!enterObject()) return false;
            while (nextKey(scratch)) {
                if (!skip()) return false;
            }
            // The loop ends both at '}' and on a fault in a key, so the error decides the answer.
            return !error_;
        case Kind::Array:
            if (!enterArray()) return false;
            while (nextElement()) {
                if (!skip()) return false;
            }
            return !error_;
        case Kind::String:
            return readString(scratch);
        case Kind::Number:
            return readNumber(number, whole);
        case Kind::True:
        case Kind::False:
            return readBool(flag);
        case Kind::Null:
            return readNull();
        case Kind::Bad:
            break;
    }
    return fail(pos_ >= text_.size() ? "unexpected end of text" : "expected a value");
}

// The answer is a view into the source text, valid only as long as that text. Escapes and inner
// whitespace stay as written; whitespace around the value is left out.
std::optional<std::string_view> JsonCursor::rawValue() {
    skipSpace();
    const std::size_t start = pos_;
    if (!skip()) return std::nullopt;
    return text_.substr(start, pos_ - start);
}

// True does not mean success: an unterminated string also leaves the position at the end, so
// error() must be tested too.
bool JsonCursor::atEnd() {
    skipSpace();
    return pos_ >= text_.size();
}

}  // namespace mdl
