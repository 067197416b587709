/*
 * Runs a script line by line: a line is cut into words, matched against the usage of each command,
 * and run by the first that fits. The usage text is thus both the help and the grammar. Words are
 * views into the script, which must outlive the run. The first error stops the script and is
 * passed on with the script's name, line number and line.
 */
#include "pilot/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/strings.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

using WordList = std::vector<std::string_view>;

/// A command's usage, taken apart.
struct Form {
    explicit Form(std::string_view usage) : open(usage.find("...") != usage.npos) {
        for (const std::string_view word : engine::Words(usage)) {
            // Lower-case words at the front form the name, and the first other word ends it, since
            // `most` is then above 0. `go to X [Y]` gives the name `go to`, `fewest` 1 and `most`
            // 2, so it fits lines of three or four words. A `...` anywhere lifts the upper limit.
            if (most == 0 && std::ranges::all_of(word, ::islower)) {
                name.push_back(word);
            } else {
                ++most;
                if (!word.starts_with('[')) ++fewest;
            }
        }
    }

    bool Fits(const WordList& line) const {
        // The length is tested first, so the comparison of the name cannot run past the end of a
        // short line.
        return line.size() >= name.size() + fewest && (open || line.size() <= name.size() + most) &&
               std::equal(name.begin(), name.end(), line.begin());
    }

    WordList name;
    size_t fewest = 0, most = 0;
    bool open;
};

void RunLine(Pilot& pilot, const WordList& words) {
    std::string similar;
    for (const Command& command : Commands()) {
        const Form form(command.usage);
        if (form.Fits(words)) {
            // A command without `startsGame` finds the game as the lines before left it, which
            // lets `SetSaved` and `ChestCommand` run ahead of the start.
            if (command.startsGame && !pilot.Started()) pilot.Start();
            return command.run(pilot, Arguments(std::span(words).subspan(form.name.size())));
        }
        // Collects commands that share the first word, for the message if none fits. Every usage
        // must begin with a lower-case word, or `name[0]` would not exist.
        if (form.name[0] == words[0]) similar += fmt::format("\n  {}", command.usage);
    }
    throw std::runtime_error(similar.empty() ? "unknown command" : "usage:" + similar);
}

}  // namespace

std::string Arguments::From(size_t index) const {
    // Spans from the start of one word to the end of the last, so the spacing between them is
    // kept. This works because all words are views into the same line.
    return index < Count() ? std::string(words[index].begin(), words.back().end()) : "";
}

bool Arguments::IsNumber(size_t index) const { return engine::ParseNumber<float>(words[index]).has_value(); }

float Arguments::Number(size_t index) const {
    // Infinity and NaN are refused. `Seconds` depends on that, because NaN would pass both of its
    // comparisons.
    if (const auto number = engine::ParseNumber<float>(words[index]); number && std::isfinite(*number)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", words[index]));
}

float Arguments::Seconds(size_t index, float most) const {
    const float seconds = Number(index);
    if (seconds < 0 || seconds > most)
        throw std::runtime_error(fmt::format("'{}' is not a number of seconds from 0 to {}", words[index], most));
    return seconds;
}

bool Arguments::Switch(size_t index) const {
    if (words[index] != "on" && words[index] != "off") throw std::runtime_error("on or off is expected");
    return words[index] == "on";
}

void RunScript(Pilot& pilot, std::string_view script, std::string_view name) {
    for (int number = 0; const std::string_view line : engine::Split(script, '\n')) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the file. A `#` is a comment only at the start of the first word.
        ++number;
        const WordList words = engine::Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            RunLine(pilot, words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, engine::Trim(line), error.what()));
        }
    }
}

}  // namespace pilot
