/*
 * Formats messages and sends them to stderr or to an error handler, and builds the location text
 * of content errors. Log, Warn and ReportError all end in Write, which decides by severity. The
 * switch and the handler are shared by the whole process and, unlike the two sets of strings, have
 * no lock.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

bool logEnabled = true;
ErrorHandler errorHandler;

std::string Describe(const Location& where, std::string_view message) {
    if (where.file.empty()) return std::string(message);
    if (where.line == 0) return fmt::format("{}: {}", where.file, message);
    return fmt::format("{}:{}: {}", where.file, where.line, message);
}

/// A fault in a template comes up for every copy, and one in an update in every frame.
bool IsRepeated(const std::string& error) {
    static std::mutex mutex;
    static std::set<std::string> written;
    const std::lock_guard lock(mutex);
    // insert reports whether the text is new, so the first call with it gives false.
    return !written.insert(error).second;
}

}  // namespace

Location Location::In(std::string_view file, int line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    // A set never moves its strings and nothing is erased, so the returned view stays valid.
    // Repeated names share one copy.
    return {*names.emplace(file).first, line};
}

ContentError::ContentError(const Location& where, std::string_view message) : runtime_error(Describe(where, message)) {}

void SetLogEnabled(bool enabled) { logEnabled = enabled; }

ErrorHandler SetErrorHandler(ErrorHandler handler) { return std::exchange(errorHandler, std::move(handler)); }

void detail::Write(Severity severity, fmt::string_view format, fmt::format_args args) {
    if (severity == Severity::Note && !logEnabled) return;
    const std::string message = fmt::vformat(format, args);
    // The handler comes before the repeat check, so it also receives errors that were reported
    // before.
    if (severity == Severity::Error && errorHandler) return errorHandler(message);
    if (severity == Severity::Error && IsRepeated(message)) return;

    // Indexed by Severity, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(severity)], message.c_str());
}

}  // namespace engine
