#pragma once
// Builds every layout file below a folder, so that a broken screen file fails
// a test rather than a player. A layout file is a JSON object holding
// "layout": 1; other JSON files (data tables, skeletons, the theme) are skipped.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout/LayoutContext.h"

namespace engine::layout {

// What a scan found: the faults, one line each, and how many layouts it built.
struct ScanResult {
    std::vector<std::string> faults;
    int layouts = 0;
    // The faults, one per line.
    std::string report() const;
};

// Builds each layout below folder with context; the file system must resolve
// dotted names to the files of that folder. Faults name the file as label/relative.
ScanResult scanLayouts(const std::filesystem::path& folder, const std::string& label, const LoadContext& context);

}  // namespace engine::layout
