#pragma once
// The design registry the rules use: one replaceable global seam over a
// loaded Registry (and the interface texts, which are re-read on their own).
// Tests install their own tables through the same seam.

#include <memory>

#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Registry.h"
#include "app/models/staticData/UiTable.h"

namespace staticData {

// Puts a registry in place for the rules; null stands for the empty registry.
void install(std::shared_ptr<const Registry> registry);
// The registry in place; before any is installed, an empty one.
const Registry& get();
// The registry in place as a shared handle (may be null before the first install).
std::shared_ptr<const Registry> shared();

// Puts interface texts in place; null stands for no texts.
void installUi(std::shared_ptr<const UiTable> ui);
// The interface texts in place; before any are installed, none.
const UiTable& ui();

// Installs the design tables for a new or loaded game: the files are read until they
// load whole once, later calls install the same tables again. Then re-reads the
// interface texts (initUI), and in a development tree (a ".project" file among the
// files) logs every fault of the data. Answers false, and leaves the tables in place
// as they were, on every call while a file cannot be read or parsed.
bool init(const FileSource& files);
// Reads the interface texts again and installs them. False when the file is unusable
// (the texts held stay in place).
bool initUI(const FileSource& files);

// The development check: logs each monster drop that names no item, then every
// other finding of the validator. Answers the number of findings.
std::size_t checkData(const Registry& registry, const UiTable& ui);

}  // namespace staticData
