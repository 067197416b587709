#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte sequences travel as std::string throughout.
namespace platform {

using AesKey = std::array<unsigned char, 32>;
using AesIv = std::array<unsigned char, 16>;

/// AES-256 in CBC mode with PKCS7 padding.
std::string AesEncrypt(std::string_view plain, const AesKey& key, const AesIv& iv);
/// Nothing when the length or the padding is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, const AesKey& key, const AesIv& iv);

std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Fit for keys: from the system's generator, never the game's seeded one.
std::string SecureRandomBytes(std::size_t count);

/// Lower case.
std::string ToHex(std::string_view bytes);
/// Standard alphabet, padded.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Nothing when the rest is not well-formed.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
