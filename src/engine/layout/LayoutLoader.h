#pragma once
// Loads layout files: one JSON file per layout below the resource search
// roots, named by its dotted name ("Dialog.ContinueDialog" is
// Dialog/ContinueDialog.json), built into a node tree with its controls wired
// through the context's callback provider and its timeline. The format is
// described in docs/layout-format.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutContext.h"

namespace engine::layout {

// The file of a dotted name: segments of letters, digits, '_' and '-' joined by
// dots; nothing for any other name.
std::optional<std::string> layoutFilePath(const std::string& dottedName);

// The name a layout gives its callback provider: the last segment ("diban" for "Common.diban").
std::string layoutBaseName(const std::string& dottedName);

// Builds the layout. Every fault (unreadable file, bad JSON, unknown kind or
// property, wrong type, duplicate names among siblings, bad callback kind,
// bad timeline entry) is logged naming the file, the node path and the
// property, and appended to errors when given; the result is then nothing.
std::optional<LayoutResult> load(const std::string& dottedName, const LoadContext& context,
                                 std::vector<std::string>* errors = nullptr);

// The same from text already in memory; fileLabel names it in messages.
std::optional<LayoutResult> loadFromText(std::string_view text, const std::string& dottedName,
                                         const std::string& fileLabel, const LoadContext& context,
                                         std::vector<std::string>* errors = nullptr);

}  // namespace engine::layout
