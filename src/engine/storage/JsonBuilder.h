#pragma once
// Builds an order-keeping JSON document from the parser's events. The library's
// own builder inserts each member by searching the object for its key and, as
// the object grows, copies every member built so far (its keys are const), so a
// table of a few hundred rows is copied whole several times. Here an object's
// members are gathered first and moved into place once, in file order.

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace engine::json {

class OrderedBuilder {
public:
    // Deeper documents are refused (copying or writing one recurses once per level).
    explicit OrderedBuilder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    using string_t = std::string;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using binary_t = Json::binary_t;

    // The parser's events (nlohmann's SAX interface); false stops the parse.
    bool null() { return value(Json()); }
    bool boolean(bool v) { return value(Json(v)); }
    bool number_integer(number_integer_t v) { return value(Json(v)); }
    bool number_unsigned(number_unsigned_t v) { return value(Json(v)); }
    bool number_float(number_float_t v, const string_t&) { return value(Json(v)); }
    bool string(string_t& v) { return value(Json(std::move(v))); }
    bool binary(binary_t& v) { return value(Json::binary(std::move(v))); }
    bool start_object(std::size_t);
    bool key(string_t& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e);

    // The document once the parse succeeded.
    Json take() { return std::move(root_); }
    // What the parser refused: the library's message (or the nesting refused, untagged),
    // and the byte where it stopped when the text itself was at fault (not, say, a
    // number too large).
    const std::optional<std::string>& error() const { return error_; }
    const std::optional<std::size_t>& errorByte() const { return errorByte_; }

private:
    // An open array or object: its elements or members so far.
    struct Open {
        bool object = false;
        std::vector<Json> elements;
        std::vector<std::pair<std::string, Json>> members;
    };
    // Puts a finished value where the open container (or the root) expects it.
    bool value(Json v);
    // Opens a container, or refuses one nested too deep.
    bool open(bool object);

    std::size_t maxDepth_;
    // Containers open now are the first depth_ entries; those past it keep their
    // lists' capacity for the next container at their depth.
    std::vector<Open> open_;
    std::size_t depth_ = 0;
    Json root_;
    std::optional<std::string> error_;
    std::optional<std::size_t> errorByte_;
};

}  // namespace engine::json
