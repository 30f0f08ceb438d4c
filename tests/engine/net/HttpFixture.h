#pragma once
// A loopback server and a client that bypasses any proxy, with helpers that drive
// the loop in bounded steps and record each completion.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "support/net/FakeHttpServer.h"

namespace testing_support {

// Counts the calls of one completion and keeps what each brought.
struct CompletionLog {
    std::vector<engine::HttpResult> results;

    engine::HttpCompletion callback() {
        return [this](engine::HttpResult r) { results.push_back(std::move(r)); };
    }
    size_t calls() const { return results.size(); }
    const engine::HttpResult& last() const { return results.back(); }
};

class HttpFixture : public ::testing::Test {
protected:
    // Client-wide settings every test starts from: loopback must not go through a proxy.
    static engine::HttpOptions loopback() {
        engine::HttpOptions o;
        o.noProxy = "*";
        return o;
    }

    void SetUp() override {
        engine::director().reset();
        client = std::make_unique<engine::HttpClient>(loopback());
    }
    void TearDown() override {
        client.reset();
        engine::director().reset();
    }

    // Steps director frames, sleeping a little between them, until done() holds or
    // `limit` passes; answers whether done() held.
    static bool runUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::director().stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Runs frames for about `span`, so that anything due in that time has happened.
    static void runFor(std::chrono::milliseconds span) {
        runUntil([] { return false; }, span);
    }

    FakeHttpServer server;  // declared first: outlives the client
    std::unique_ptr<engine::HttpClient> client;
};

}  // namespace testing_support
