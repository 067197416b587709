#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A value in a parsed JSON text, or the lack of one. What is missing or null reads as zero, false or empty; a value of
/// the wrong type or out of range throws `JsonError`.
class JsonNode {
public:
    JsonNode() = default;
    static JsonNode Parse(std::string_view text);

    bool IsMissing() const { return !value; }
    JsonNode Member(const char* name) const;
    std::vector<JsonNode> Items() const;

    void Read(bool& out) const;
    void Read(int& out) const;
    void Read(unsigned& out) const;
    void Read(float& out) const;
    void Read(std::string& out) const;

private:
    /// Shares ownership of the whole document. Untyped, to keep the parser's header out of this one.
    std::shared_ptr<const void> value;

    JsonNode(const std::shared_ptr<const void>& document, const void* part);
};

}  // namespace game
