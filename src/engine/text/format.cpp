/*
 * Fills single-digit placeholders in a text: it first finds them as views into the pattern, then
 * copies the stretches between them together with the values.
 */
#include "engine/text/format.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr size_t kPlaceholderLength = 3;

bool IsPlaceholder(std::string_view text) {
    return text.size() == kPlaceholderLength && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
}

}  // namespace

std::vector<std::string_view> FindPlaceholders(std::string_view pattern) {
    std::vector<std::string_view> placeholders;
    // The search moves on by one character, so "{{0}" still yields {0}. Near the end the candidate
    // is shorter than three characters and is rejected.
    for (size_t at = pattern.find('{'); at != pattern.npos; at = pattern.find('{', at + 1))
        if (const auto candidate = pattern.substr(at, kPlaceholderLength); IsPlaceholder(candidate))
            placeholders.push_back(candidate);
    return placeholders;
}

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    auto rest = pattern.begin();
    for (std::string_view placeholder : FindPlaceholders(pattern)) {
        const size_t index = placeholder[1] - '0';
        if (index >= values.size()) {
            ReportError("no value for {} in the text \"{}\"", placeholder, pattern);
            // The copied stretch still starts where it did, so the placeholder survives as
            // written: "{0} of {1}" with the single value 3 gives "3 of {1}".
            continue;
        }
        text.append(rest, placeholder.begin()).append(values.begin()[index]);
        rest = placeholder.end();
    }
    return text.append(rest, pattern.end());
}

}  // namespace engine
