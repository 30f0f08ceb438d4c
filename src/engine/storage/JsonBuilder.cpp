/*
 * Turns the parser's event stream into an ordered document with a stack of half-built containers.
 * Opening an array or object goes one level down, keys and values collect in the entry on top, and
 * closing moves the collected list into a finished container that value() hands to the level above
 * or to the root. An event that returns false ends the parse, with the reason left in error_.
 */
#include "engine/storage/JsonBuilder.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace engine::json {
namespace {

// Keeps each repeated key once, at its first place with its last value, as the
// library's own builder does; repeats are rare, so they are looked for first.
void fold(std::vector<std::pair<std::string, Json>>& members) {
    // These views point into the members, which stay untouched until the repeat test is done. With
    // a, b, a holding 1, 2, 3 the result is a = 3, b = 2.
    std::vector<std::string_view> keys;
    keys.reserve(members.size());
    for (const auto& m : members) keys.push_back(m.first);
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) == keys.end()) return;
    std::vector<std::pair<std::string, Json>> kept;
    for (auto& m : members) {
        auto found =
            std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.first == m.first; });
        if (found != kept.end()) {
            found->second = std::move(m.second);
        } else {
            kept.push_back(std::move(m));
        }
    }
    members = std::move(kept);
}

}  // namespace

bool OrderedBuilder::value(Json v) {
    if (depth_ == 0) {
        root_ = std::move(v);
        return true;
    }
    Open& at = open_[depth_ - 1];
    // key() has already added the member with a null value, which is replaced here.
    if (at.object) {
        at.members.back().second = std::move(v);
    } else {
        at.elements.push_back(std::move(v));
    }
    return true;
}

bool OrderedBuilder::open(bool object) {
    // With a limit of 256, level 256 still opens and the next one is refused. No byte is recorded
    // for this.
    if (depth_ == maxDepth_) {
        error_ = "nesting deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    if (depth_ == open_.size()) open_.emplace_back();
    open_[depth_++].object = object;
    return true;
}

bool OrderedBuilder::start_object(std::size_t) {
    return open(true);
}

bool OrderedBuilder::key(string_t& name) {
    open_[depth_ - 1].members.emplace_back(std::move(name), Json());
    return true;
}

bool OrderedBuilder::end_object() {
    // The depth drops first, so that value() below puts the finished object into its parent.
    std::vector<std::pair<std::string, Json>>& members = open_[--depth_].members;
    if (members.size() > 1) fold(members);
    Json object = Json::object();
    auto& into = object.get_ref<Json::object_t&>();
    into.reserve(members.size());
    // Appending skips the ordered object's key search, so fold() must have removed repeats by now.
    for (auto& [name, v] : members) into.emplace_back(std::move(name), std::move(v));
    members.clear();
    return value(std::move(object));
}

bool OrderedBuilder::start_array(std::size_t) {
    return open(false);
}

bool OrderedBuilder::end_array() {
    std::vector<Json>& elements = open_[--depth_].elements;
    Json array = Json::array();
    auto& into = array.get_ref<Json::array_t&>();
    into.reserve(elements.size());
    std::move(elements.begin(), elements.end(), std::back_inserter(into));
    elements.clear();
    return value(std::move(array));
}

bool OrderedBuilder::parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) {
    error_ = e.what();
    if (const auto* at = dynamic_cast<const nlohmann::json::parse_error*>(&e)) errorByte_ = at->byte;
    return false;
}

}  // namespace engine::json
