#pragma once
// A fresh director with one running scene of the authored design size; every
// test starts and ends with nothing left from another test.

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace testing_support {

class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::director().reset();
        scene = engine::Node::create();
        scene->setName("scene");
        scene->setContentSize({1080, 1920});
        engine::director().replaceScene(scene);
    }
    void TearDown() override {
        scene.reset();
        engine::director().reset();
    }

    // A child of parent at a place and size, anchored at its bottom-left corner.
    static engine::Node::Ptr box(const engine::Node::Ptr& parent, const std::string& name, engine::Rect r,
                                 int z = 0) {
        auto n = engine::Node::create();
        n->setName(name);
        n->setPosition(r.origin);
        n->setContentSize(r.size);
        parent->addChild(n, z);
        return n;
    }

    engine::Node::Ptr scene;
};

}  // namespace testing_support
