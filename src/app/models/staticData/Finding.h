#pragma once
// What the loader and the validator report about the design data: one
// finding names the file, the row and the field and says what is wrong.

#include <string>
#include <string_view>
#include <vector>

namespace staticData {

// One fault in the design data.
struct Finding {
    std::string file;     // as it lies in the game's tree, e.g. "res/data/ITEM.json"
    std::string row;      // row key (or group, or "stage.step"); empty for the whole file
    std::string field;    // column, with a path for nested values ("resource[1].things"); may be empty
    std::string check;    // short name of the rule broken, e.g. "missing-row", "range", "cycle"
    std::string message;  // what is wrong, for people

    // "res/data/ITEM.json: row evilSword: field durable: must be a number"
    std::string toString() const;
    // The finding without its message: "file: row r: field f (check)"; stable
    // while the data changes elsewhere, so allow-lists can name it.
    std::string id() const;

    bool operator==(const Finding&) const = default;
};

using Findings = std::vector<Finding>;

// Where in the data a reader is: file, row and field prefix; new findings are added to `out`.
struct Place {
    Findings* out = nullptr;
    std::string file;
    std::string row;

    void report(std::string_view field, std::string_view check, std::string message) const;
};

}  // namespace staticData
