/*
 * Checks how DateTime packs into decimal text and back, converts between zones and reads ISO text,
 * and how TimeSpan is cut to whole seconds. A test whose result depends on the zone first sets it
 * through MoveTo, because that setting belongs to the whole process and outlives the test. One
 * test also replaces the wall clock, so that the current time is a known instant.
 */
#include "game/state/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/wall_clock.h"

namespace game {
namespace {

using Kind = DateTime::Kind;

// POSIX rules write the offset with its sign reversed, so CET-1 is one hour ahead of UTC. Summer
// time starts on the last Sunday of March and ends on the last Sunday of October.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

void MoveTo(const char* zone) { setenv("TZ", zone, 1); }

TEST(DateTime, PacksTheKindAboveTheTicks) {
    MoveTo("JST-9");
    // The kind sits above 62 bits of ticks: UTC adds 2^62, which turns 630822816000000000 into
    // 5242508834427387904. A local time is packed by its UTC ticks, so 09:00 in Japan carries the
    // ticks of midnight UTC, and local tick 0 goes nine hours below zero.
    const struct {
        DateTime time;
        const char* packed;
    } cases[] = {
        {DateTime(), "0"},
        {DateTime::FromDate(2000, 1, 1), "630822816000000000"},
        {DateTime::FromDate(2000, 1, 1, Kind::Utc), "5242508834427387904"},
        {DateTime::FromDate(2000, 1, 1, Kind::Local) + TimeSpan::Hours(9), "-8592549220854775808"},
        {DateTime(0, Kind::Local), "-4611686342427387904"},
    };
    for (auto [time, packed] : cases) {
        EXPECT_EQ(time.Pack(), packed);
        EXPECT_EQ(DateTime::Unpack(packed), time) << packed;
        EXPECT_EQ(DateTime::Unpack(packed).value().GetKind(), time.GetKind()) << packed;
    }
    // The last number fits 64 bits and has no kind bits, but its ticks reach beyond the year
    // 12000.
    for (const char* text : {"", "12x", " 1", "1.5", "99999999999999999999", "4000000000000000000"})
        EXPECT_FALSE(DateTime::Unpack(text)) << text;
}

TEST(DateTime, ALocalTimeKeepsItsInstantInAnotherZone) {
    engine::WallClock::Use([] { return engine::WallClock::TimePoint(std::chrono::seconds(1'720'000'000)); });
    MoveTo(kCentralEurope);
    EXPECT_EQ(DateTime::Now().ToIso(), "2024-07-03T11:46:40");
    EXPECT_EQ(DateTime::Now().Date().ToUtc().ToIso(), "2024-07-02T22:00:00Z");
    const std::string packed = DateTime::Now().Pack();

    // The instant is 09:46:40 UTC, so the same packed text reads as 11:46:40 at +2 and 04:46:40 at
    // -5.
    MoveTo("EST5");
    EXPECT_EQ(DateTime::Unpack(packed)->ToIso(), "2024-07-03T04:46:40");
    EXPECT_EQ(DateTime::Unpack(packed)->ToUnixSeconds(), 1'720'000'000);
}

TEST(DateTime, ConvertsOnBothSidesOfAClockChange) {
    MoveTo(kCentralEurope);
    const DateTime midnight = DateTime::FromDate(2024, 3, 31, Kind::Local);
    // Adding to a local time moves the wall reading, not the instant. 01:30 is still at +1 and
    // 03:30 already at +2, so two hours on the wall are one hour in UTC.
    EXPECT_EQ((midnight + TimeSpan::Hours(1.5)).ToUtc().ToIso(), "2024-03-31T00:30:00Z");
    EXPECT_EQ((midnight + TimeSpan::Hours(3.5)).ToUtc().ToIso(), "2024-03-31T01:30:00Z");
}

TEST(DateTime, ParsesIso) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29T13:05:09", "2024-02-29T13:05:09"},
        {"2024-02-29T13:05:09.250Z", "2024-02-29T13:05:09Z"},
        {"2024-03-01T01:00:00+02:00", "2024-02-29T23:00:00Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2023-02-29T13:05:09", "refused"},
        {"2024-02-29T13:05:09Zulu", "refused"},
        {"2024-02-29", "refused"},
    };
    for (auto [text, expected] : cases) {
        const std::optional<DateTime> time = DateTime::ParseIso(text);
        EXPECT_EQ(time ? time->ToIso() : "refused", expected) << text;
    }
}

TEST(TimeSpan, WholeSecondsCutTowardZeroAndNeverOverflow) {
    EXPECT_EQ(TimeSpan::Seconds(-2.7).WholeSeconds(), -2);
    // The dates lie about 63.8 billion seconds apart, far more than 32 bits hold, so the result
    // stops at one billion.
    EXPECT_EQ((DateTime::FromDate(2024, 1, 1) - DateTime()).WholeSeconds(), 1'000'000'000);
}

}  // namespace
}  // namespace game
