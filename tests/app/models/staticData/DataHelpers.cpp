/*
 * Roots the data tests' files at WH_RESOURCE_ROOT, loads the shipped set on first use and shares
 * that one result; WH_TEST_FIXTURES, when set, replaces the fixture folder.
 */
#include "DataHelpers.h"

#include <cstdlib>

namespace staticData::test {

FileSource shippedFiles() {
    return folderFiles(std::string(WH_RESOURCE_ROOT) + "/res");
}

const LoadResult& shipped() {
    static const LoadResult result = loadAll(shippedFiles());
    return result;
}

std::string fixturePath(const std::string& relative) {
    const char* root = std::getenv("WH_TEST_FIXTURES");
    return std::string(root ? root : WH_RESOURCE_ROOT "/tests/fixtures") + "/data/" + relative;
}

}  // namespace staticData::test
