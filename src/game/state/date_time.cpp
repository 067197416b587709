/*
 * Converts tick counts to and from calendar fields, Unix time, saved numbers and ISO text. The
 * conversions meet at the Unix epoch: ticks are shifted by `kUnixEpochTicks` so that the C and
 * chrono calendars can work on them. Calendar fields describe the reading as it stands; a zone
 * offset comes in through `ToLocal` and `ToUtc`, or from the text in `ParseIso`.
 */
#include "game/state/date_time.h"

#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/strings.h"
#include "engine/core/wall_clock.h"

namespace game {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// The days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
/// The start of the year 10000.
constexpr std::int64_t kEndTicks = 3'652'059 * TimeSpan::kTicksPerDay;
constexpr int kKindShift = 62;
constexpr std::int64_t kTickRange = std::int64_t{1} << kKindShift;

std::time_t SecondsSinceUnixEpoch(DateTime time) {
    // Rounds down, not toward zero: half a second before 1970 gives -1, so the fields stay within
    // the second that the reading belongs to.
    return std::chrono::floor<std::chrono::seconds>(TickDuration(time.Ticks() - kUnixEpochTicks)).count();
}

std::tm CalendarFields(DateTime time) {
    const std::time_t seconds = SecondsSinceUnixEpoch(time);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

/// How far the device's zone is ahead of UTC at that instant.
TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = SecondsSinceUnixEpoch(utc);
    std::tm fields{};
    // `localtime_r` need not look at the zone setting again by itself.
    tzset();
    localtime_r(&seconds, &fields);
    return {fields.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, Kind kind) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return DateTime(kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay, kind);
}

DateTime DateTime::Now() { return UtcNow().ToLocal(); }

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::floor<TickDuration>(engine::WallClock::Now().time_since_epoch());
    return DateTime(kUnixEpochTicks + sinceEpoch.count(), Kind::Utc);
}

int DateTime::Year() const { return CalendarFields(*this).tm_year + 1900; }

DateTime DateTime::ToLocal() const {
    return kind == Kind::Local ? *this : DateTime(ticks, Kind::Local) + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    if (kind == Kind::Utc) return *this;
    // The offset belongs to the instant we are looking for; near a clock change only the second guess finds it.
    const DateTime firstGuess = *this - ZoneOffsetAt(*this);
    // Say the zone goes from +1 to +2 at 01:00 UTC and the reading is 01:30 local. The first
    // lookup takes 01:30 for UTC and finds +2, so the guess is 23:30 UTC; there the offset is +1,
    // which gives the right answer, 00:30 UTC.
    return DateTime(ticks, Kind::Utc) - ZoneOffsetAt(firstGuess);
}

std::int64_t DateTime::ToUnixSeconds() const { return SecondsSinceUnixEpoch(ToUtc()); }

std::string DateTime::Pack() const {
    const std::int64_t storedTicks = kind == Kind::Local ? ToUtc().ticks : ticks;
    // The mask wraps negative ticks into 62 bits. `Kind::Local` is 2 and so sets the sign bit,
    // which makes packed local times negative.
    return std::to_string((storedTicks & (kTickRange - 1)) | static_cast<std::int64_t>(kind) << kKindShift);
}

std::optional<DateTime> DateTime::Unpack(std::string_view text) {
    const auto packed = engine::ParseNumber<std::int64_t>(text);
    if (!packed) return std::nullopt;
    std::int64_t storedTicks = *packed & (kTickRange - 1);
    const bool isLocal = *packed < 0;
    // East of Greenwich the first hours of the calendar lie before tick 0, and were wrapped around.
    if (isLocal && storedTicks > kTickRange - TimeSpan::kTicksPerDay) storedTicks -= kTickRange;
    // Also turns away wrapped negative ticks of the other kinds, since those land just below
    // `kTickRange`, far above this limit.
    if (storedTicks >= kEndTicks) return std::nullopt;
    return isLocal ? DateTime(storedTicks, Kind::Utc).ToLocal()
                   : DateTime(storedTicks, static_cast<Kind>(*packed >> kKindShift));
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm fields = CalendarFields(*this);
    char text[128];
    // `strftime` returns 0 if the result does not fit the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

std::string DateTime::ToIso() const { return Format(kind == Kind::Utc ? "%4Y-%m-%dT%TZ" : "%4Y-%m-%dT%T"); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // `strptime` needs a terminating null, which a string view does not promise.
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%T", &fields);
    if (!rest) return std::nullopt;
    if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
    const bool hasZone = *rest != '\0';
    if (hasZone) rest = strptime(rest, "%z", &fields);
    if (!rest || *rest != '\0') return std::nullopt;

    const int year = fields.tm_year + 1900, month = fields.tm_mon + 1;
    // `strptime` takes day 31 in any month, so dates such as February 30 are caught here.
    if (year < 1 || !(std::chrono::year(year) / month / fields.tm_mday).ok()) return std::nullopt;
    // The offset is subtracted to reach UTC: 13:05:00+02:00 has `tm_gmtoff` 7200 and becomes
    // 11:05:00. Without a zone it is still 0.
    return FromDate(year, month, fields.tm_mday, hasZone ? Kind::Utc : Kind::Unspecified) +
           TimeSpan::Hours(fields.tm_hour) + TimeSpan::Minutes(fields.tm_min) +
           TimeSpan::Seconds(static_cast<double>(fields.tm_sec - fields.tm_gmtoff));
}

}  // namespace game
