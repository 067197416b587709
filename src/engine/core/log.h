#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A place in a content file. The file name lives as long as the process.
struct Location {
    std::string_view file;
    int line = 0;

    static Location In(std::string_view file, int line = 0);
};

/// A fault in a content file. Its text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    ContentError(const Location& where, std::string_view message);
};

/// Something that the game cannot run without is missing. Its text is one sentence for the player.
class FatalError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Switches `Log` off or on. Warnings and errors are always written.
void SetLogEnabled(bool enabled);

using ErrorHandler = std::function<void(std::string_view message)>;
/// Errors go to `handler` instead of the log, so that tools and tests can make them fatal. Gives the previous one.
ErrorHandler SetErrorHandler(ErrorHandler handler);

namespace detail {
enum class Severity { Note, Warning, Error };
void Write(Severity severity, fmt::string_view format, fmt::format_args args);
}  // namespace detail

/// A note for developers.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    detail::Write(detail::Severity::Note, format, fmt::make_format_args(args...));
}

/// Trouble that comes from outside, such as a damaged save or a failed request.
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    detail::Write(detail::Severity::Warning, format, fmt::make_format_args(args...));
}

/// A fault in our own code or content. A player's game goes on; the pilot and the tests fail.
template <class... Args>
void ReportError(fmt::format_string<Args...> format, Args&&... args) {
    detail::Write(detail::Severity::Error, format, fmt::make_format_args(args...));
}

/// Runs `step`. An exception that escapes it ends only that step and is reported; false then.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportError("{}", error.what());
        return false;
    }
}

}  // namespace engine
