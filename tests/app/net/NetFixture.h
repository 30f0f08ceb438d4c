#pragma once
// The game's network client against loopback fakes of the two servers, with the
// loop driven in bounded steps and every callback recorded.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/models/gameData/Current.h"
#include "app/models/romData/SettingsSave.h"
#include "app/net/GameNetClient.h"
#include "app/net/ZZBase64.h"
#include "engine/core/Director.h"
#include "support/net/FakeHttpServer.h"

namespace net_test {

using engine::json::Json;

// Every call of one callback and what it brought (a notice record, a score answer or a page).
template <class T = Json>
struct ReplyLog {
    std::vector<std::optional<T>> replies;

    std::function<void(std::optional<T>)> callback() {
        return [this](std::optional<T> r) { replies.push_back(std::move(r)); };
    }
};

// A reply body as the servers send it: the encoded JSON text.
inline std::string encoded(const Json& value) {
    return ZZBase64::encode(engine::json::dump(value));
}

// The JSON command a recorded request carried after "jsonmsg=", or nothing.
inline std::optional<Json> command(const testing_support::FakeRequest& request) {
    const std::string prefix = "jsonmsg=";
    if (request.body.rfind(prefix, 0) != 0) return std::nullopt;
    auto text = ZZBase64::decode(request.body.substr(prefix.size()));
    if (!text) return std::nullopt;
    return engine::json::parse(*text);
}

// Steps frames, with a little real time for the network between them, until done()
// holds or a generous limit passes; answers whether it held.
inline bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::director().stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::director().reset();
        mdr::install(nullptr);
        mdl::current() = {};
        client = makeClient(noticeServer.port(), rankServer.port());
    }
    void TearDown() override {
        client.reset();
        engine::director().reset();
        mdr::install(nullptr);
        mdl::current() = {};
    }

    // A client of the given ports on loopback, past any proxy, with a short time-out.
    static std::unique_ptr<net::GameNetClient> makeClient(int noticePort, int rankPort) {
        netcfg::Endpoints at;
        at.noticePort = noticePort;
        at.rankPort = rankPort;
        engine::HttpOptions options;
        options.noProxy = "*";
        options.totalTimeout = std::chrono::milliseconds(400);
        return std::make_unique<net::GameNetClient>(at, options);
    }

    // Runs until the client has nothing out, then a few frames more, so a second call would show.
    void settle() {
        ASSERT_TRUE(runUntil([this] { return client->pending() == 0; }));
        for (int i = 0; i < 5; ++i) engine::director().stepFrames(1);
    }

    testing_support::FakeHttpServer noticeServer;  // both outlive the client
    testing_support::FakeHttpServer rankServer;
    std::unique_ptr<net::GameNetClient> client;
};

}  // namespace net_test
