#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/time_span.h"

namespace game {

/// A reading of a calendar and a clock. Arithmetic and comparison look at the reading alone, not at its kind.
/// The default is the zero date-time, which stands for "never".
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    DateTime() = default;
    /// `ticks` count from 0001-01-01 00:00:00.
    constexpr explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified) : ticks(ticks), kind(kind) {}
    /// Midnight of that day; month and day count from 1.
    static DateTime FromDate(int year, int month, int day, Kind kind = Kind::Unspecified);

    /// The device's clock, in local time.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int Year() const;
    bool IsNever() const { return Year() < 1000; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

    /// Each takes an unspecified kind for the opposite of its own.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    std::int64_t ToUnixSeconds() const;

    /// The saved form, in signed decimal digits: 62 bits of ticks under 2 bits of kind. A local time is kept as its
    /// instant, so it comes back in the time zone of whoever reads it.
    std::string Pack() const;
    static std::optional<DateTime> Unpack(std::string_view text);

    /// `pattern` is that of strftime.
    std::string Format(const char* pattern) const;
    /// ISO 8601 to the second, "2024-02-29T13:05:00", followed by "Z" for UTC.
    std::string ToIso() const;
    /// Also takes a fraction of a second, which is dropped, and an offset such as "+02:00", which gives UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    friend DateTime operator+(DateTime time, TimeSpan span) { return DateTime(time.ticks + span.ticks, time.kind); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

}  // namespace game
