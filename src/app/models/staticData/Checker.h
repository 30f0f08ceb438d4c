#pragma once
// The shared state of one validation run: where findings go, and the
// references from row to row, gathered while the checks walk the tables and
// reported once per missing key when the walk is done.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/models/staticData/Amounts.h"
#include "app/models/staticData/Finding.h"
#include "app/models/staticData/Registry.h"
#include "app/models/staticData/UiTable.h"
#include "app/util/LangText.h"

namespace staticData {

// The kinds of rows a reference can name.
enum class Target {
    Item,         // ITEM row
    Event,        // EVENT row
    Monster,      // MST row
    Place,        // PLACE row
    Building,     // BUILDING row
    Science,      // SCIENCE row
    Learnable,    // a SCIENCE row or an upgrade level key
    Skill,        // SKILL row
    Achievement,  // ACHIEVEMENT row
    Trade,        // TRADE row
    Row,          // a row of the named table (sort lists of the other ordered tables)
};

// Where a check is looking: table name, row key and field.
struct At {
    std::string_view table;
    std::string_view row;
    std::string_view field;
};

// The reporter and reference collector of one validation run.
class Checker {
public:
    Checker(const Registry& data, const UiTable& ui, Findings& out);

    const Registry& data() const { return data_; }
    const UiTable& ui() const { return ui_; }

    // The file of a table as findings name it ("res/data/ITEM.json").
    static std::string fileOf(std::string_view table);

    void report(const At& at, std::string_view check, std::string message) const;

    // Records that the data at `at` names `key` as a row of `target`; `table` names the
    // table for Target::Row. Missing rows are reported by finish(), once per key.
    void need(Target target, std::string_view key, const At& at, std::string_view table = {});
    // Every key of a map must be an item.
    void needItems(const RequireList& list, const At& at);
    // Every key must be a state key or an item.
    void needItemsOrStates(const RequireList& list, const At& at);
    // Every key must be a state key (reported at once).
    void needStates(const RequireList& list, const At& at) const;
    // Whether the key can be learned (SCIENCE row, SCIENCE sort key or upgrade level key).
    bool isLearnable(std::string_view key) const;

    // A required text: present, and not empty in any language.
    void requireText(const std::optional<lang::LangText>& text, const At& at) const;
    // A present value; reports "missing" and answers false when absent.
    template <class T>
    bool require(const std::optional<T>& value, const At& at) const {
        if (value) return true;
        report(at, "missing", "is required");
        return false;
    }
    // A number within [lo, hi] when present.
    void range(const std::optional<double>& value, double lo, double hi, const At& at) const;
    // A number of at least `lo` when present.
    void atLeast(const std::optional<double>& value, double lo, const At& at) const;
    // A number above 0 when present.
    void positive(const std::optional<double>& value, const At& at) const;
    // A chance: a number from 0 to 1 when present.
    void chance(const std::optional<double>& value, const At& at) const { range(value, 0, 1, at); }
    // A whole number within [lo, hi] when present.
    void wholeRange(const std::optional<double>& value, double lo, double hi, const At& at) const;
    // The languages of a format carry the same placeholders.
    void sameFormat(const lang::LangText& text, const At& at) const;

    // Reports every referenced key that has no row.
    void finish();

private:
    struct Reference {
        Target target;
        std::string table;
        std::string key;
        std::string origin;  // where it was first named
        int more = 0;        // how many more places name it
    };

    bool exists(Target target, std::string_view key, std::string_view table) const;

    const Registry& data_;
    const UiTable& ui_;
    Findings& out_;
    std::vector<Reference> references_;
    std::map<std::tuple<int, std::string, std::string>, std::size_t, std::less<>> index_;
};

}  // namespace staticData
