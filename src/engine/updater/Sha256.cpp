/*
 * Feeds bytes into an OpenSSL digest context that each Sha256 object owns for one message, and
 * spells the 32 resulting bytes as hex for comparison with text digests.
 */
#include "engine/updater/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

void Sha256::Free::operator()(evp_md_ctx_st* ctx) const {
    EVP_MD_CTX_free(ctx);
}

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
    // Without a digest context nothing downloaded could ever be accepted: say so loudly.
    if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sha256: the crypto library cannot start a digest");
}

Sha256::~Sha256() = default;

void Sha256::update(std::string_view bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size());
}

std::array<uint8_t, 32> Sha256::finish() {
    std::array<uint8_t, 32> digest{};
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx_.get(), digest.data(), &length);
    return digest;
}

std::string sha256Hex(std::string_view bytes) {
    Sha256 sha;
    sha.update(bytes);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(64);
    for (uint8_t b : sha.finish()) {
        // The high half comes first and both halves are written even when zero, so byte 0x0a gives
        // "0a" and the text is 64 characters long for every input.
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

}  // namespace engine
