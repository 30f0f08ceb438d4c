#pragma once
// Shared by the layout tests: a stage whose file system reads the fixture
// layouts, a log capture, a recording callback provider and a tap helper.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/storage/FileSystem.h"
#include "support/StageFixture.h"

namespace layout_test {

// The tests' fixture folder: set by ctest, else the one in the source tree.
inline std::string fixturesRoot() {
    const char* env = std::getenv("WH_TEST_FIXTURES");
    return env && *env ? std::string(env) : std::string(WH_RESOURCE_ROOT) + "/tests/fixtures";
}

// One call of the provider, and the handler calls it led to.
struct Wiring {
    std::string file;
    engine::Node* node;
    std::string callback;
};
struct Call {
    std::string callback;
    engine::Node* node;
    std::optional<int> kind;
    bool operator==(const Call&) const = default;
};
inline void PrintTo(const Call& c, std::ostream* os) {
    *os << c.callback << "(" << c.node << ", " << (c.kind ? std::to_string(*c.kind) : "none") << ")";
}

// Records what the loader asks for and what the wired controls report.
struct RecordingProvider {
    std::vector<Wiring> wirings;
    std::vector<Call> calls;

    engine::layout::CallbackProvider provider() {
        return [this](const std::string& file, engine::Node* node, const std::string& name) {
            wirings.push_back({file, node, name});
            return [this, name](engine::Node* n, std::optional<int> kind) {
                calls.push_back({name, n, kind});
            };
        };
    }
    const Wiring* find(const std::string& callback) const {
        for (const auto& w : wirings)
            if (w.callback == callback) return &w;
        return nullptr;
    }
};

class LayoutFixture : public testing_support::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        auto& fs = engine::FileSystem::instance();
        savedRoot_ = fs.resourceRoot();
        savedRoots_ = fs.searchRoots();
        fs.setResourceRoot(fixturesRoot());
        fs.clearSearchRoots();
        fs.addSearchRoot("layout/");
        engine::log::setSink(
            [this](engine::log::Level, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        engine::log::setSink({});
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(savedRoot_);
        fs.clearSearchRoots();
        for (const auto& r : savedRoots_) fs.addSearchRoot(r);
        StageFixture::TearDown();
    }

    // A tap (began and ended) at the centre of the node.
    static void tap(const engine::Node& node) {
        const auto size = node.contentSize();
        const engine::Vec2 p = node.convertToWorldSpace({size.width / 2, size.height / 2});
        engine::director().input().touch(engine::TouchPhase::Began, 1, p);
        engine::director().input().touch(engine::TouchPhase::Ended, 1, p);
    }

    // The node at a slash-separated path of names below root.
    static engine::Node* at(engine::Node& root, const std::string& path) {
        engine::Node* n = &root;
        size_t start = 0;
        while (n && start <= path.size()) {
            const size_t slash = std::min(path.find('/', start), path.size());
            auto child = n->childByName(path.substr(start, slash - start));
            n = child.get();
            start = slash + 1;
        }
        return n;
    }

    std::vector<std::string> logLines;

private:
    std::string savedRoot_;
    std::vector<std::string> savedRoots_;
};

}  // namespace layout_test
