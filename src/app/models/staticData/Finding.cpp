/*
 * Renders findings as text and lets a Place append new ones; both text forms share one location
 * prefix, which leaves out an empty row or field.
 */
#include "app/models/staticData/Finding.h"

namespace staticData {

namespace {

std::string location(const Finding& f) {
    std::string text = f.file;
    if (!f.row.empty()) text += ": row " + f.row;
    if (!f.field.empty()) text += ": field " + f.field;
    return text;
}

}  // namespace

std::string Finding::toString() const {
    return location(*this) + ": " + message;
}

std::string Finding::id() const {
    return location(*this) + " (" + check + ")";
}

void Place::report(std::string_view field, std::string_view check, std::string message) const {
    // A Place without a list drops the report silently.
    if (!out) return;
    out->push_back(Finding{file, row, std::string(field), std::string(check), std::move(message)});
}

}  // namespace staticData
