/*
 * Checks on the data tables report through a Checker, which appends findings to a list owned by
 * its caller. Value checks such as range() add theirs at once through report(). References to rows
 * take two steps: need() looks the key up and, if no row exists, stores it with the place that
 * named it, and finish() turns the stored references into findings. A run therefore has to end
 * with finish(), or its missing rows never reach the list. The registry, the UI table and the list
 * are held by reference and must outlive the checker.
 */
#include "app/models/staticData/Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/TextFormat.h"

namespace staticData {

namespace {

// Science and Learnable share a table, so the name alone does not tell them apart. Row has no
// table of its own and gives an empty name; need() then uses the name its caller passed.
std::string_view targetTable(Target target) {
    switch (target) {
        case Target::Item:
            return "ITEM";
        case Target::Event:
            return "EVENT";
        case Target::Monster:
            return "MST";
        case Target::Place:
            return "PLACE";
        case Target::Building:
            return "BUILDING";
        case Target::Science:
        case Target::Learnable:
            return "SCIENCE";
        case Target::Skill:
            return "SKILL";
        case Target::Achievement:
            return "ACHIEVEMENT";
        case Target::Trade:
            return "TRADE";
        case Target::Row:
            break;
    }
    return "";
}

// The target kind of a table named for Target::Row, so both ways of naming a row meet in one reference.
Target targetFor(std::string_view table) {
    // Learnable is left out because its table already stands for Science. A table not listed, such
    // as "CROP", stays Target::Row.
    for (Target target : {Target::Item, Target::Event, Target::Monster, Target::Place, Target::Building,
                          Target::Science, Target::Skill, Target::Achievement, Target::Trade}) {
        if (targetTable(target) == table) return target;
    }
    return Target::Row;
}

// Builds an owned string, since a stored reference may outlive the views in the At it came from.
// Empty parts are left out.
std::string describe(const At& at) {
    if (at.table == "rules") return "the rules";
    std::string text = Checker::fileOf(at.table);
    if (!at.row.empty()) text += " row " + std::string(at.row);
    if (!at.field.empty()) text += " field " + std::string(at.field);
    return text;
}

// Whole values below 1e15 print without decimals, so 3.0 reads "3" and 0.25 reads "0.25". The size
// test guards the cast: infinity and huge values could overflow long long and go to %.10g instead,
// as does NaN, which fails the floor test.
std::string number(double value) {
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

Checker::Checker(const Registry& data, const UiTable& ui, Findings& out) : data_(data), ui_(ui), out_(out) {}

std::string Checker::fileOf(std::string_view table) {
    for (const TableFile& file : tableFiles()) {
        if (file.name == table) return fileLabel(file.path);
    }
    return std::string(table);
}

void Checker::report(const At& at, std::string_view check, std::string message) const {
    out_.push_back(Finding{fileOf(at.table), std::string(at.row), std::string(at.field), std::string(check),
                           std::move(message)});
}

bool Checker::isLearnable(std::string_view key) const {
    if (data_.isScienceKey(key)) return true;
    const auto& sort = data_.sortOf("SCIENCE");
    return std::find(sort.begin(), sort.end(), key) != sort.end();
}

bool Checker::exists(Target target, std::string_view key, std::string_view table) const {
    switch (target) {
        case Target::Item:
            return data_.item.contains(key);
        case Target::Event:
            return data_.event.contains(key);
        case Target::Monster:
            return data_.mst.contains(key);
        case Target::Place:
            return data_.place.contains(key);
        case Target::Building:
            return data_.building.contains(key);
        case Target::Science:
            return data_.science.contains(key);
        case Target::Learnable:
            return isLearnable(key);
        case Target::Skill:
            return data_.skill.contains(key);
        case Target::Achievement:
            return data_.achievement.contains(key);
        case Target::Trade:
            return data_.trade.contains(key);
        case Target::Row:
            break;
    }
    if (table == "BUILDING") return data_.building.contains(key);
    if (table == "CROP") return data_.crop.contains(key);
    if (table == "ALCO") return data_.alco.contains(key);
    if (table == "TRAP") return data_.trap.contains(key);
    if (table == "MAKE") return data_.make.contains(key);
    if (table == "ALCHEMY") return data_.alchemy.contains(key);
    if (table == "MAGIC") return data_.magic.contains(key);
    if (table == "PROFESSION") return data_.profession.contains(key);
    return false;
}

void Checker::need(Target target, std::string_view key, const At& at, std::string_view table) {
    if (target == Target::Row) target = targetFor(table);
    std::string tableName(target == Target::Row ? table : targetTable(target));
    if (exists(target, key, tableName)) return;
    // The kind is part of the id because Science and Learnable share the name SCIENCE but accept
    // different keys. A missing key named in three places is stored once: the first place becomes
    // its origin and the next two raise more to 2, which finish() prints as "and 2 more".
    auto id = std::make_tuple(static_cast<int>(target), tableName, std::string(key));
    auto found = index_.find(id);
    if (found != index_.end()) {
        ++references_[found->second].more;
        return;
    }
    index_.emplace(id, references_.size());
    references_.push_back(Reference{target, tableName, std::string(key), describe(at), 0});
}

void Checker::needItems(const RequireList& list, const At& at) {
    for (const Amount& entry : list) need(Target::Item, entry.key, at);
}

void Checker::needItemsOrStates(const RequireList& list, const At& at) {
    for (const Amount& entry : list) {
        if (!data_.isStateKey(entry.key)) need(Target::Item, entry.key, at);
    }
}

void Checker::needStates(const RequireList& list, const At& at) const {
    for (const Amount& entry : list) {
        if (!data_.isStateKey(entry.key))
            report(at, "state-key", "names " + entry.key + ", which is not a state");
    }
}

void Checker::requireText(const std::optional<lang::LangText>& text, const At& at) const {
    // The early return guards the dereferences below and keeps an absent text to one finding.
    if (!require(text, at)) return;
    if (text->cn.empty() || text->en.empty() || text->tn.empty()) {
        report(at, "text", "must not be empty in any language");
    }
}

void Checker::range(const std::optional<double>& value, double lo, double hi, const At& at) const {
    // An infinite upper bound has no useful number to print, so atLeast() words the message
    // without it.
    if (std::isinf(hi)) return atLeast(value, lo, at);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is reported
    // rather than passed.
    if (value && !(*value >= lo && *value <= hi)) {
        report(at, "range", "is " + number(*value) + ", must be from " + number(lo) + " to " + number(hi));
    }
}

void Checker::atLeast(const std::optional<double>& value, double lo, const At& at) const {
    // Infinity would pass the lower bound, so it needs its own test.
    if (value && !(*value >= lo && std::isfinite(*value))) {
        report(at, "range", "is " + number(*value) + ", must be at least " + number(lo));
    }
}

void Checker::positive(const std::optional<double>& value, const At& at) const {
    if (value && !(*value > 0 && std::isfinite(*value))) {
        report(at, "range", "is " + number(*value) + ", must be above 0");
    }
}

void Checker::wholeRange(const std::optional<double>& value, double lo, double hi, const At& at) const {
    if (!value) return;
    // NaN differs from itself and is reported here as not whole; positive infinity equals its
    // floor and is left for range() to reject. Returning keeps a value like 2.5 to one finding
    // even when it is also out of range.
    if (std::floor(*value) != *value) {
        report(at, "range", "is " + number(*value) + ", must be a whole number");
        return;
    }
    range(value, lo, hi, at);
}

void Checker::sameFormat(const lang::LangText& text, const At& at) const {
    std::string en = placeholderSignature(text.en);
    if (placeholderSignature(text.cn) != en || placeholderSignature(text.tn) != en) {
        report(at, "format", "the languages differ in their placeholders (en: \"" + en + "\")");
    }
}

void Checker::finish() {
    for (const Reference& ref : references_) {
        std::string message = "has no row; named by " + ref.origin;
        if (ref.more > 0) message += " and " + std::to_string(ref.more) + " more";
        out_.push_back(Finding{fileOf(ref.table), ref.key, "", "missing-row", std::move(message)});
    }
    // Both are cleared together, since index_ holds positions in references_; a position left
    // behind would point past the emptied vector at the next need().
    references_.clear();
    index_.clear();
}

}  // namespace staticData
