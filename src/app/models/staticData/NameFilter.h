#pragma once
// The forbidden-word check of the hero's name. The name entry tests a name
// against one of two word lists (data/const/FOBID_cn.json for the Chinese
// languages, FOBID_en.json for English): a name is refused as soon as it
// contains one entry as a plain substring. Latin letters match without regard
// to case, so "ADMIN" is caught by the entry "admin"; every other byte stands
// for itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/staticData/FileSource.h"

namespace staticData {

// One forbidden-word list, ready for testing names.
class NameFilter {
public:
    // Keeps the words in list order; empty entries are dropped, since they would refuse every name.
    explicit NameFilter(std::vector<std::string> words);

    // The first word, in list order, that the name contains; null when the name is clean.
    const std::string* find(std::string_view name) const;
    // How many words the filter tests.
    std::size_t size() const { return words_.size(); }
    // The words in list order, as written in the file.
    const std::vector<std::string>& words() const { return words_; }

private:
    std::vector<std::string> words_;
    std::vector<std::string> folded_;  // the same words with ASCII letters in lower case
};

// The list file the name entry uses in a language: the Chinese list for cn and tn, else the English one.
std::string nameFilterFile(std::string_view lang);

// Reads a list file (a JSON list of strings). Nothing when the file is missing, is not such a list, or
// holds an entry that is not a string; the reason goes to `error` when given.
std::optional<NameFilter> loadNameFilter(const FileSource& files, const std::string& relative,
                                         std::string* error = nullptr);

// The length limit of a hero's name, in bytes of UTF-8 (eight Chinese characters, 24 Latin letters).
inline constexpr std::size_t kNameMaxBytes = 24;

}  // namespace staticData
