/*
 * Checks CryptLib's text encryption in both directions against fixed Base64 results of the openssl
 * command, then gives decrypt damaged messages, which must yield nullopt instead of text.
 */
#include "game/online/crypt_lib.h"

#include <gtest/gtest.h>

namespace game {
namespace {

const std::string kKey(32, 'a');
const std::string kIv(16, 'b');

// Made with `openssl enc -aes-256-cbc -K <hex> -iv <hex> -base64`.
TEST(CryptLib, AgreesWithTheOpensslCommand) {
    // Sixteen bytes of plain text make 32 bytes of cipher, since the padding takes a whole further
    // block when the text fills its last one.
    const struct {
        std::string plain, key, iv, cipher;
    } cases[] = {
        {"", kKey, kIv, "CNlKf9fhHjkbZsFXtv1yQg=="},
        {R"({"ver":124})", kKey, kIv, "Q/iOx7uU7hbeVGZTLLGD+w=="},
        {"sixteen bytes...", kKey, kIv, "jZY4YK2GPuLnVf610ON8BfQmVyQ+iN2OeZvRa+unnn8="},
        {"Кот ¿", kKey, kIv, "fFR68fnE2TdQv8EJuIb9PQ=="},
        {"abc", kKey + "cut off", kIv + "cut off", "0qQWgP2bvUcgAIBnoSODXg=="},
        {"abc", "short", "iv", "4ygUUddH0jeU8dFEijBdQA=="},
    };
    for (const auto& [plain, key, iv, cipher] : cases) {
        EXPECT_EQ(CryptLib::encrypt(plain, key, iv), cipher) << plain;
        EXPECT_EQ(CryptLib::decrypt(cipher + "\r\n", key, iv), plain) << cipher;
    }
}

TEST(CryptLib, RejectsWhatIsNotAWholeMessage) {
    // "CNlKf9fh" decodes to six bytes, which is no whole block. "jZY4YK2GPuLnVf610ON8BQ==" is the
    // first of two blocks, so its text ends without padding.
    for (const char* text : {"", "ver isnt supported", "<html>!?", "====", "CNlKf9fhHjkbZsFXtv1yQg", "CNlKf9fh",
                             "jZY4YK2GPuLnVf610ON8BQ==", "0qQWgP2bvUcg=IBnoSODXg=="})
        EXPECT_EQ(CryptLib::decrypt(text, kKey, kIv), std::nullopt) << text;
}

}  // namespace
}  // namespace game
