#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The backend channel's cipher: AES-256-CBC in Base64. Key and IV are texts, cut or zero-filled to 32 and 16 bytes.
class CryptLib {
public:
    static std::string encrypt(std::string_view plainText, std::string_view key, std::string_view initVector);
    /// Nothing when the text is not a whole message under this key.
    static std::optional<std::string> decrypt(std::string_view encryptedText, std::string_view key,
                                              std::string_view initVector);
};

}  // namespace game
