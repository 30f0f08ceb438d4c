#pragma once
// SHA-256 digests, used to accept a downloaded file only when it is exactly the
// one its manifest names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    // An empty message.
    Sha256();

    // Adds bytes to the message; may be called any number of times.
    void update(std::string_view bytes);
    // The digest of everything added; the object must not be updated afterwards.
    std::array<uint8_t, 32> finish();

private:
    // Mixes one 64-byte block into the state.
    void block(const uint8_t* data);

    std::array<uint32_t, 8> state_;
    std::array<uint8_t, 64> buffer_{};
    size_t buffered_ = 0;
    uint64_t length_ = 0;  // bytes added so far
};

// Lower-case hex digest of bytes.
std::string sha256Hex(std::string_view bytes);

}  // namespace engine
