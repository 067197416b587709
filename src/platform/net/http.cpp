/*
 * Handles the text that HTTP carries: header names, percent-encoding, URLs and forms. FormPost and
 * FormField are two ends of one format: the first encodes name and value with UrlEncode, the
 * second looks for the name in that same spelling and passes the value to FormDecode.
 */
#include "platform/net/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/strings.h"

namespace platform {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::optional<std::string> FormDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
        // Fewer than two hex digits, as in "%4" at the end or "%zz", spoil the whole text.
        // Otherwise "a%2Bb+c" becomes "a+b c".
        if (end - digits.data() != 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

}  // namespace

std::string HttpResponse::ErrorText() const { return status == 0 ? failure : fmt::format("HTTP {}", status); }

std::string HeaderName(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string JoinUrl(std::string_view base, std::string_view path) {
    if (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base).append(path);
}

std::string_view UrlPath(std::string_view url) {
    url = url.substr(0, url.find('?'));
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    // Without a slash, find gives npos, on which substr would throw; the minimum turns that into
    // an empty path.
    return url.substr(std::min(url.find('/'), url.size()));
}

HttpRequest FormPost(std::string url, std::string_view field, std::string_view value) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = UrlEncode(field) + "=" + UrlEncode(value)};
}

std::optional<std::string> FormField(std::string_view body, std::string_view field) {
    const std::string prefix = UrlEncode(field) + "=";
    // The first match wins. An empty value gives an empty string, unlike a missing field, which
    // gives nothing.
    for (const std::string_view pair : engine::Split(body, '&'))
        if (pair.starts_with(prefix)) return FormDecode(pair.substr(prefix.size()));
    return std::nullopt;
}

}  // namespace platform
