#include "platform/crypto/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} is not available", what));
}

std::optional<std::string> Aes(std::string_view input, const AesKey& key, const AesIv& iv, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1 ||
        EVP_CipherUpdate(cipher.get(), Buffer(output), &body, Bytes(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), Buffer(output) + body, &tail) != 1)
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plain, const AesKey& key, const AesIv& iv) {
    auto cipher = Aes(plain, key, iv, true);
    Require(cipher.has_value(), "AES-256");
    return std::move(*cipher);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, const AesKey& key, const AesIv& iv) {
    return Aes(cipher, key, iv, false);
}

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), &size, EVP_md5(), nullptr) == 1, "MD5");
    digest.resize(size);
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(HMAC(EVP_sha256(), key.data(), Length(key), Bytes(bytes), bytes.size(), Buffer(digest), &size) != nullptr,
            "HMAC-SHA256");
    digest.resize(size);
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Buffer(bytes), Length(bytes)) == 1, "The system's random generator");
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c) != 0; });

    // OpenSSL decodes '=' as zero bits wherever it stands, and counts it in the result.
    const std::size_t digits = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos)
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(packed), Length(packed)) != Length(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
