#pragma once
// A temporary resource root holding short PCM WAV files written at test time,
// installed as the only search root; the director starts and ends fresh.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/storage/FileSystem.h"

namespace testing_audio {

// Headless runs need the dummy device; a driver chosen by the caller is kept.
inline void useDummyAudioUnlessSet() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class SoundFixture : public ::testing::Test {
protected:
    void SetUp() override {
        useDummyAudioUnlessSet();
        engine::director().reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "wh-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        auto& fs = engine::FileSystem::instance();
        savedRoot_ = fs.resourceRoot();
        savedRoots_ = fs.searchRoots();
        fs.setResourceRoot(root_.string());
        fs.clearSearchRoots();
        fs.addSearchRoot("res/");
    }
    void TearDown() override {
        auto& fs = engine::FileSystem::instance();
        fs.setResourceRoot(savedRoot_);
        fs.clearSearchRoots();
        for (const auto& r : savedRoots_) fs.addSearchRoot(r);
        engine::director().reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes res/<name>: a mono 16-bit 22050 Hz sine of the given length.
    void writeWav(const std::string& name, int milliseconds) const {
        const uint32_t rate = 22050;
        const uint32_t frames = rate * static_cast<uint32_t>(milliseconds) / 1000;
        std::vector<int16_t> samples(frames);
        for (uint32_t i = 0; i < frames; ++i) {
            samples[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        }
        const auto file = root_ / "res" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t bytes = frames * 2;
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);  // PCM
        u16(1);  // mono
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    }

    // Writes res/<name> with the given bytes.
    void writeRaw(const std::string& name, const std::string& bytes) const {
        const auto file = root_ / "res" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Steps the loop (the dummy device plays in real time) until done holds or a
    // generous limit passes; whether done came.
    static bool stepUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine::director().stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    std::filesystem::path root_;
    std::string savedRoot_;
    std::vector<std::string> savedRoots_;
};

}  // namespace testing_audio
