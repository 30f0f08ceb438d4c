/*
 * Turns a dotted layout name, or text already in memory, into a built node tree or nothing. Both
 * entry points run a LayoutBuilder against a fresh Diagnostics and hand its outcome to finish,
 * which decides between result and failure. Faults therefore stay with the call that caused them.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/layout/LayoutBuilder.h"

namespace engine::layout {
namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Messages are appended, so one list can gather several loads. A single recorded fault discards
// the result, even if a tree was built.
std::optional<LayoutResult> finish(std::optional<LayoutResult> result, const Diagnostics& diagnostics,
                                   std::vector<std::string>* errors) {
    if (errors) errors->insert(errors->end(), diagnostics.messages().begin(), diagnostics.messages().end());
    if (diagnostics.count() != 0) return std::nullopt;
    return result;
}

}  // namespace

std::optional<std::string> layoutFilePath(const std::string& dottedName) {
    // Names come from data and code alike: only plain segments ever become a path.
    std::string path;
    // True while the current segment is still empty. This refuses "", ".a", "a..b" and "a.", so
    // ".." cannot reach a path.
    bool segmentStart = true;
    for (char c : dottedName) {
        if (c == '.') {
            if (segmentStart) return std::nullopt;
            path += '/';
            segmentStart = true;
        } else if (isNameChar(c)) {
            path += c;
            segmentStart = false;
        } else {
            return std::nullopt;
        }
    }
    if (segmentStart) return std::nullopt;
    return path + ".json";
}

std::string layoutBaseName(const std::string& dottedName) {
    // For "Common.diban" the dot is at 6 and substr(7) gives "diban".
    const size_t dot = dottedName.rfind('.');
    return dot == std::string::npos ? dottedName : dottedName.substr(dot + 1);
}

std::optional<LayoutResult> load(const std::string& dottedName, const LoadContext& context,
                                 std::vector<std::string>* errors) {
    Diagnostics diagnostics;
    LayoutBuilder builder(context, diagnostics);
    return finish(builder.buildFile(dottedName), diagnostics, errors);
}

std::optional<LayoutResult> loadFromText(std::string_view text, const std::string& dottedName,
                                         const std::string& fileLabel, const LoadContext& context,
                                         std::vector<std::string>* errors) {
    Diagnostics diagnostics;
    LayoutBuilder builder(context, diagnostics);
    return finish(builder.buildText(text, dottedName, fileLabel), diagnostics, errors);
}

}  // namespace engine::layout
