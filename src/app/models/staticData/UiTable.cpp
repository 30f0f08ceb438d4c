/*
 * Splits the interface record into texts and caption lists by the ending of each key, and looks
 * texts up by key and language.
 */
#include "app/models/staticData/UiTable.h"

namespace staticData {

const std::string& UiTable::get(std::string_view key, std::string_view lang) const {
    // Static, so the reference returned for an unknown key stays valid.
    static const std::string none;
    const lang::LangText* found = text(key);
    return found ? found->get(lang) : none;
}

bool isUiListKey(std::string_view key) {
    constexpr std::string_view suffix = "_table";
    // A key that is just "_table" counts as a text.
    return key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix;
}

UiTable parseUiTable(const Json& value, const Place& at) {
    UiTable table;
    RowReader in(value, at);
    for (const std::string& key : in.keys()) {
        Place where{at.out, at.file, key};
        const Json& entry = *in.take(key);
        if (isUiListKey(key)) {
            // An entry that cannot be read is left out of its table, and the loop goes on.
            if (auto list = readTextList(entry, where, "")) table.lists.add(key, *list);
        } else if (auto text = readText(entry, where, "")) {
            table.texts.add(key, *text);
        }
    }
    return table;
}

}  // namespace staticData
