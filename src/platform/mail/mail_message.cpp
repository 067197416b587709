#include "platform/mail/mail_message.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "platform/crypto/crypto.h"
#include "platform/net/http.h"

namespace platform {
namespace {

bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

std::string HeaderText(std::string_view text) {
    if (std::ranges::all_of(text, IsPrintable)) return std::string(text);
    return fmt::format("=?UTF-8?B?{}?=", ToBase64(text));
}

/// `headers` describe the content, and each ends its own line.
std::string EncodedPart(std::string_view headers, std::string_view content) {
    constexpr size_t kBytesPerLine = 57;  // 76 characters
    std::string part = fmt::format("{}Content-Transfer-Encoding: base64\r\n\r\n", headers);
    for (size_t at = 0; at < content.size(); at += kBytesPerLine)
        part += ToBase64(content.substr(at, kBytesPerLine)) + "\r\n";
    return part;
}

std::string WithAttachment(std::string_view textPart, const MailMessage::Attachment& file) {
    const std::string fileHeaders = fmt::format(
        "Content-Type: application/octet-stream\r\nContent-Disposition: attachment; filename*=UTF-8''{}\r\n",
        UrlEncode(file.name));
    // Base64 has no hyphen, so no content can look like the boundary.
    return fmt::format("Content-Type: multipart/mixed; boundary=part\r\n\r\n--part\r\n{}--part\r\n{}--part--\r\n",
                       textPart, EncodedPart(fileHeaders, file.content));
}

}  // namespace

bool IsMailAddress(std::string_view text) {
    constexpr std::string_view kSpecials = " \"(),:;<>[\\]";
    return std::ranges::all_of(text, IsPrintable) && text.find_first_of(kSpecials) == std::string_view::npos &&
           std::ranges::count(text, '@') == 1 && !text.starts_with('@') && !text.ends_with('@');
}

std::string MailMessage::Compose() const {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(engine::WallClock::Now()));
    const std::string text = EncodedPart("Content-Type: text/plain; charset=UTF-8\r\n", body);
    return fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\nFrom: {}\r\nTo: {}\r\nSubject: {}\r\nMIME-Version: 1.0\r\n{}", now,
        from, to, HeaderText(subject), attachment ? WithAttachment(text, *attachment) : text);
}

}  // namespace platform
