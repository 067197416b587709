#pragma once

#include <string>
#include <string_view>

namespace game {

/// Builds compact JSON text, and puts the commas in.
class JsonWriter {
public:
    /// `bracket` is one of { [ and } ].
    void Open(char bracket);
    void Close(char bracket);
    void Name(std::string_view name);

    void Value(bool value);
    void Value(int value);
    void Value(unsigned value);
    /// The shortest digits that read back as the same float, with ".0" after a whole number.
    void Value(float value);
    void Value(const std::string& value);

    const std::string& Text() const { return text; }

private:
    void Append(std::string_view token);

    std::string text;
};

}  // namespace game
