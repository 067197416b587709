#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pilot {

class Pilot;

/// The words of a line after its command's name.
class Arguments {
public:
    explicit Arguments(std::span<const std::string_view> words) : words(words) {}

    size_t Count() const { return words.size(); }
    std::string operator[](size_t index) const { return std::string(words[index]); }
    /// The rest of the line as written; empty past its end.
    std::string From(size_t index) const;
    bool IsNumber(size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// A length of time from 0 to `most` seconds, so that a slip of the pen cannot play for ever.
    float Seconds(size_t index, float most) const;
    /// "on" or "off".
    bool Switch(size_t index) const;

private:
    std::span<const std::string_view> words;
};

/// A command fails by throwing.
struct Command {
    /// Its name in lower case, then its arguments: "until scene NAME [SECONDS]". A last one in "..." takes any more.
    std::string_view usage;
    void (*run)(Pilot& pilot, const Arguments& arguments);
    /// Most commands start the game if nothing has yet.
    bool startsGame = true;
};

/// Every command that a script can give.
const std::vector<Command>& Commands();

/// One command a line; `#` starts a comment line. Throws at the first line that fails, naming it.
void RunScript(Pilot& pilot, std::string_view script, std::string_view name);

}  // namespace pilot
