#pragma once
// SHA-256 digests, used to accept a downloaded file only when it is exactly the
// one its manifest names. The digest itself is the system's crypto library's.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

class Sha256 {
public:
    // An empty message.
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Adds bytes to the message; may be called any number of times.
    void update(std::string_view bytes);
    // The digest of everything added; the object must not be updated afterwards.
    std::array<uint8_t, 32> finish();

private:
    struct Free {
        void operator()(evp_md_ctx_st* ctx) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> ctx_;
};

// Lower-case hex digest of bytes.
std::string sha256Hex(std::string_view bytes);

}  // namespace engine
