#pragma once
// Loading the design data: every table file is read and parsed into typed
// rows, then the registry's derived lookups are linked. What cannot be read
// is reported as findings; the tables it would have filled stay empty.

#include <memory>
#include <string_view>
#include <vector>

#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Finding.h"
#include "app/models/staticData/Registry.h"
#include "app/models/staticData/UiTable.h"

namespace staticData {

// The three forms of a design file.
enum class FileForm {
    Plain,    // the table itself
    Ordered,  // [table, sort list]
    Places,   // [table, sort list, link list] (PLACE only)
};

// A design table and the file it is read from.
struct TableFile {
    std::string_view name;  // "ITEM", also the sort entry's name
    std::string_view path;  // below the resource folder, e.g. "data/ITEM.json"
    FileForm form;
};

// Every file of the registry, UI included.
const std::vector<TableFile>& tableFiles();
// The file of the interface texts.
inline constexpr std::string_view kUiFile = "data/const/UI.json";

// What loading gave.
struct LoadResult {
    std::shared_ptr<const Registry> registry;  // never null
    std::shared_ptr<const UiTable> ui;         // never null
    Findings findings;                         // missing files, bad JSON, wrong forms and kinds
};

// Reads and links every table (UI included).
LoadResult loadAll(const FileSource& files);
// Reads the interface texts alone; null when the file cannot be read or is not a JSON object.
std::shared_ptr<const UiTable> loadUi(const FileSource& files, Findings& findings);

}  // namespace staticData
