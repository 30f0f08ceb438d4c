// The cache by file name: one parsed copy per file, failures not kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace {

using engine::FileSystem;
using engine::skeleton::SkeletonCache;

// Puts a temporary folder first in the search order; restores the roots after.
class SkeletonCacheTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = FileSystem::instance().searchRoots();
        // The old roots are dropped, not just outranked, so a name can be found in the temporary
        // folder alone.
        FileSystem::instance().clearSearchRoots();
        FileSystem::instance().addSearchRoot(tmp_.path().string());
        // The cache is one instance for the whole process; a copy left by an earlier test would
        // answer in place of the file written here.
        SkeletonCache::instance().clear();
    }
    void TearDown() override {
        // Nothing parsed from the temporary folder may outlive it in the cache.
        SkeletonCache::instance().clear();
        FileSystem::instance().clearSearchRoots();
        for (const auto& root : saved_) FileSystem::instance().addSearchRoot(root);
    }

    testing_support::TempDir tmp_;
    std::vector<std::string> saved_;
};

TEST_F(SkeletonCacheTest, SharesOneCopyAndRetriesFailures) {
    // A bone cannot be its own parent, as a parent has to be listed earlier.
    tmp_.write("fig/a.json", R"({"bones": [{"name": "b", "parent": "b"}]})");
    skeleton_test::LogCatcher log;
    std::string error;
    EXPECT_FALSE(SkeletonCache::instance().load("fig/a.json", &error));
    EXPECT_EQ(error, "fig/a.json: bone \"b\": field parent: names no bone listed before this one: \"b\"");
    EXPECT_TRUE(log.contains(error));
    EXPECT_FALSE(SkeletonCache::instance().contains("fig/a.json"));

    // Same name, good text now: this load succeeds only if the failure was not remembered.
    tmp_.write("fig/a.json", skeleton_test::kSkeleton.data());
    auto first = SkeletonCache::instance().load("fig/a.json");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file, "fig/a.json");
    // The file on disk is broken, yet the next load must return the same pointer without reading
    // it again.
    tmp_.write("fig/a.json", "broken now");
    EXPECT_EQ(SkeletonCache::instance().load("fig/a.json"), first);

    SkeletonCache::instance().clear();
    // With the cache emptied the broken file is read at last and refused, while the pointer held
    // in first keeps its data alive.
    EXPECT_FALSE(SkeletonCache::instance().load("fig/a.json"));
    EXPECT_EQ(first->bones.size(), 3u) << "holders keep their data";

    EXPECT_FALSE(SkeletonCache::instance().load("fig/missing.json", &error));
    EXPECT_EQ(error, "fig/missing.json: skeleton file cannot be read");
}

}  // namespace
