/*
 * Wraps AES in Base64, so that encrypted messages can travel as text, and fits text keys to the
 * cipher's fixed sizes.
 */
#include "game/online/crypt_lib.h"

#include <algorithm>

#include "platform/crypto/crypto.h"

namespace game {
namespace {

// The target type sets the size. As a 16-byte IV, "abc" gives three bytes and thirteen zeros, and
// the 17th character of a longer text has no effect.
template <class Bytes>
Bytes Fit(std::string_view text) {
    Bytes bytes{};
    std::ranges::copy(text.substr(0, bytes.size()), bytes.begin());
    return bytes;
}

}  // namespace

std::string CryptLib::encrypt(std::string_view plainText, std::string_view key, std::string_view initVector) {
    return platform::ToBase64(
        platform::AesEncrypt(plainText, Fit<platform::AesKey>(key), Fit<platform::AesIv>(initVector)));
}

std::optional<std::string> CryptLib::decrypt(std::string_view encryptedText, std::string_view key,
                                             std::string_view initVector) {
    const auto cipher = platform::FromBase64(encryptedText);
    if (!cipher) return std::nullopt;
    return platform::AesDecrypt(*cipher, Fit<platform::AesKey>(key), Fit<platform::AesIv>(initVector));
}

}  // namespace game
