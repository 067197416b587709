/*
 * Keeps a duration as one signed 64-bit count, so adding, subtracting and comparing stay in whole
 * ticks. Only the factories and the `Total` functions pass through `double`.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace game {

/// A length of time, possibly negative, in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    // Any fraction of a tick is cut toward zero: 1.5 seconds is 15,000,000 ticks. The product has
    // to fit 64 bits, which allows about 922 billion seconds either way.
    static constexpr TimeSpan Seconds(double count) { return {static_cast<std::int64_t>(count * kTicksPerSecond)}; }
    static constexpr TimeSpan Minutes(double count) { return {static_cast<std::int64_t>(count * kTicksPerMinute)}; }
    static constexpr TimeSpan Hours(double count) { return {static_cast<std::int64_t>(count * kTicksPerHour)}; }
    static constexpr TimeSpan Days(double count) { return {static_cast<std::int64_t>(count * kTicksPerDay)}; }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }

    /// Cut toward zero. Stops at a billion either way, so that the time since "never" is still safe to add to.
    constexpr int WholeSeconds() const {
        constexpr int kLimit = 1'000'000'000;
        // Integer division does the cutting: -15,000,000 ticks give -1.
        const std::int64_t seconds = ticks / kTicksPerSecond;
        // The limits are compared in 64 bits, before the cast to `int` could overflow. Even two
        // results at the limit add up within a 32-bit `int`.
        return seconds > kLimit ? kLimit : seconds < -kLimit ? -kLimit : static_cast<int>(seconds);
    }

    constexpr TimeSpan operator-() const { return {-ticks}; }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    // Defaulting this also supplies `==`.
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

    std::int64_t ticks = 0;
};

}  // namespace game
