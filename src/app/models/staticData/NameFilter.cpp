/*
 * Loads a word list from JSON and tests names against it. Words are stored twice, as written and
 * folded to lower case; the search runs on the folded form and the answer comes from the written
 * one.
 */
#include "app/models/staticData/NameFilter.h"

#include <algorithm>

#include "engine/storage/Json.h"

namespace staticData {

namespace {

// Lower-cases ASCII letters only: UTF-8 sequences never hold bytes below 0x80, so they stay intact.
std::string foldAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

}  // namespace

NameFilter::NameFilter(std::vector<std::string> words) {
    for (std::string& word : words) {
        // Skipping before both pushes keeps words_ and folded_ the same length with matching
        // indexes, which find() relies on.
        if (word.empty()) continue;
        folded_.push_back(foldAscii(word));
        words_.push_back(std::move(word));
    }
}

const std::string* NameFilter::find(std::string_view name) const {
    if (name.empty()) return nullptr;
    std::string folded = foldAscii(name);
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        // List order decides, not the longest match: with "min" before "admin", the name "ADMIN"
        // returns "min". The pointer refers into this filter and is valid as long as its words
        // are.
        if (folded.find(folded_[i]) != std::string::npos) return &words_[i];
    }
    return nullptr;
}

std::string nameFilterFile(std::string_view lang) {
    return lang == "cn" || lang == "tn" ? "data/const/FOBID_cn.json" : "data/const/FOBID_en.json";
}

std::optional<NameFilter> loadNameFilter(const FileSource& files, const std::string& relative,
                                         std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<NameFilter> {
        if (error) *error = fileLabel(relative) + ": " + why;
        return std::nullopt;
    };
    // Calling an empty std::function would throw, so a source without a reader counts as an
    // unreadable file.
    std::optional<std::string> text = files.read ? files.read(relative) : std::nullopt;
    if (!text) return fail("cannot be read");
    std::string parseError;
    std::optional<engine::json::Json> list = engine::json::parse(*text, &parseError);
    if (!list) return fail("is not JSON: " + parseError);
    if (!list->is_array()) return fail("must be a list of words");
    std::vector<std::string> words;
    words.reserve(list->size());
    for (const auto& entry : *list) {
        // One bad entry rejects the whole list. Earlier entries were all added, so size plus one
        // is the 1-based position: after two good words it names entry 3.
        if (!entry.is_string()) return fail("entry " + std::to_string(words.size() + 1) + " is not a text");
        words.push_back(entry.get<std::string>());
    }
    return NameFilter(std::move(words));
}

}  // namespace staticData
