#pragma once
// A forward reader of JSON text that hands out one value at a time, so the
// game save is read straight into its typed records without building a
// document tree first (a tree costs an allocation per value to build and
// another to take apart). It stops at the first fault and says where it is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mdl {

class JsonCursor {
public:
    // What the next value is; Bad at the end of the text or where no value can start.
    enum class Kind { Object, Array, String, Number, True, False, Null, Bad };

    explicit JsonCursor(std::string_view text) : text_(text) {}

    // The kind of the next value (whitespace skipped, nothing read).
    Kind peek();

    // Reads the '{' of an object; nextKey then gives its keys one by one and answers false after
    // the last (reading the '}'). The caller reads or skips each key's value before the next key.
    bool enterObject();
    bool nextKey(std::string& key);
    // Reads the '[' of an array; nextElement is true before each element, false after the last.
    bool enterArray();
    bool nextElement();

    // Reads a string, its escapes decoded to UTF-8.
    bool readString(std::string& out);
    // Reads a number; `whole` is set when it is written without fraction or exponent and fits in
    // 64 bits (so large sequence numbers are kept exactly).
    bool readNumber(double& value, std::optional<int64_t>& whole);
    bool readBool(bool& out);
    bool readNull();
    // Skips the next value, whatever it is.
    bool skip();
    // Skips the next value and answers its text.
    std::optional<std::string_view> rawValue();
    // Whether nothing but whitespace is left.
    bool atEnd();

    // The first fault met, as "byte 12: expected ':'"; nothing while all is well.
    const std::optional<std::string>& error() const { return error_; }

private:
    bool fail(std::string_view what);
    void skipSpace();
    bool literal(std::string_view word);
    // Before the next key or element of the innermost container: its comma, or its end.
    bool nextMember(char close);
    bool hex4(uint32_t& out);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<bool> first_;  // per open container: nothing read from it yet
    std::optional<std::string> error_;
};

}  // namespace mdl
