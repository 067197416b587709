#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// The device's date and time. It is the system's until a tool or test puts in a clock of its own.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    static TimePoint Now() { return source ? source() : std::chrono::system_clock::now(); }
    /// An empty source brings the system's clock back.
    static void Use(Source clock) { source = std::move(clock); }

private:
    inline static Source source;
};

}  // namespace engine
