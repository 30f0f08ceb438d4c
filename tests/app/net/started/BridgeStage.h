#pragma once
// The game's services against a pretend native side of a chosen platform, with
// the bridge registry initialised, and the sent messages read back as JSON.

#include <gtest/gtest.h>

#include <memory>

#include "app/controllers/screens/Platform.h"
#include "app/init/Modules.h"
#include "app/init/PlatformServices.h"
#include "support/native/FakeNativeBridge.h"
#include "support/screens/FlowStage.h"

namespace net_test {

class BridgeStage : public flow_test::FlowStage {
protected:
    // The game's services with a native side of the platform, the registry initialised.
    void startOn(engine::Platform platform) {
        scoped.reset();  // the earlier side puts back what it replaced first
        native = std::make_shared<testing_support::FakeNativeBridge>(platform);
        scoped = std::make_unique<testing_support::ScopedNativeBridge>(native);
        app::loadModules();
        app::startPlatformServices();
        sdkManager::setup();
        sdkManager::init();
    }
    void TearDown() override {
        ctr::screens::installNet(nullptr);
        scoped.reset();
        FlowStage::TearDown();
    }

    // A sent message as JSON, whatever its wire form; param decoded from its text on iOS.
    engine::json::Json sent(std::size_t i) const {
        const auto& payload = native->sent().at(i);
        if (const auto* text = std::get_if<std::string>(&payload)) return engine::json::Json::parse(*text);
        engine::json::Json message = std::get<engine::json::Json>(payload);
        if (message.contains("param")) {
            message["param"] = engine::json::Json::parse(message["param"].get<std::string>());
        }
        return message;
    }
    // The messages sent from index `from` on.
    std::vector<engine::json::Json> sentFrom(std::size_t from) const {
        std::vector<engine::json::Json> out;
        for (std::size_t i = from; i < native->sent().size(); ++i) out.push_back(sent(i));
        return out;
    }

    std::shared_ptr<testing_support::FakeNativeBridge> native;
    std::unique_ptr<testing_support::ScopedNativeBridge> scoped;
};

}  // namespace net_test
