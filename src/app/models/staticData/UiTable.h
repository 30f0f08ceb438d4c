#pragma once
// The interface texts (UI): key -> text; keys ending in "_table" hold a list
// of captions per language. Loaded before a game starts and re-read by
// initUI, so it lives apart from the other design tables.

#include <string>
#include <string_view>

#include "app/models/staticData/RowReader.h"
#include "app/models/staticData/Table.h"
#include "app/util/LangText.h"

namespace staticData {

// All interface texts.
struct UiTable {
    Table<lang::LangText> texts;
    Table<lang::LangTextList> lists;  // keys ending in "_table"

    // The text of a key, or null.
    const lang::LangText* text(std::string_view key) const { return texts.find(key); }
    // The caption list of a "_table" key, or null.
    const lang::LangTextList* list(std::string_view key) const { return lists.find(key); }
    // The text of a key in a language; empty when the key has no text.
    const std::string& get(std::string_view key, std::string_view lang) const;
};

// Whether a UI key holds a caption list rather than a text.
bool isUiListKey(std::string_view key);

// Reads the UI file's record.
UiTable parseUiTable(const Json& value, const Place& at);

}  // namespace staticData
