#pragma once
// Shared by the data tests: the shipped data set, loaded once, and the
// fixture folder.

#include <string>

#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"

namespace staticData::test {

// The files of the shipped res/ folder.
FileSource shippedFiles();
// The shipped data, loaded once for all tests.
const LoadResult& shipped();
// A path below tests/fixtures/data/.
std::string fixturePath(const std::string& relative);

}  // namespace staticData::test
