/*
 * Builds JSON records that keep their keys in the order added, starting with the time in UTC.
 */
#pragma once

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/wall_clock.h"

// For the recorders' source files only.
namespace platform {

using Record = nlohmann::ordered_json;

inline std::string RecordTime(engine::WallClock::TimePoint time) {
    return fmt::format("{:%FT%T}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

inline Record NewRecord() { return {{"time", RecordTime(engine::WallClock::Now())}}; }

// Invalid UTF-8 is replaced, where dump would otherwise throw. Line breaks inside strings are
// escaped, so a record stays on one line.
inline std::string ToLine(const Record& record) {
    return record.dump(-1, ' ', false, Record::error_handler_t::replace);
}

}  // namespace platform
