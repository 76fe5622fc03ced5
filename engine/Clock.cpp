/*
 * Countdown arithmetic that keeps no state: changes are made to a copy and returned, so the caller
 * must store the result.
 */
#include "engine/Clock.h"

#include "engine/Integers.h"

namespace zelvo::engine {

ClockValue tickDown(ClockValue clock)
{
    if (clock.seconds > 0) {
        --clock.seconds;
    } else if (clock.minutes > 0) {
        --clock.minutes;
        clock.seconds = 59;
    } else if (clock.hours > 0) {
        // Reached only with minutes and seconds both at zero, so both refill: 01:00:00 becomes
        // 00:59:59.
        --clock.hours;
        clock.minutes = 59;
        clock.seconds = 59;
    }
    return clock;
}

ClockValue addSeconds(ClockValue clock, long long seconds)
{
    clock.seconds += seconds;
    // Seconds carry before minutes, since they can complete an hour: 00:59:50 plus 75 makes 61
    // minutes 5 seconds, then 01:01:05.
    clock.minutes += clock.seconds / 60;
    clock.seconds %= 60;
    clock.hours += clock.minutes / 60;
    clock.minutes %= 60;
    if (clock.hours > LargestCount)
        return ClockValue{LargestCount, 59, 59};
    return clock;
}

bool isZero(const ClockValue& clock)
{
    return clock.hours == 0 && clock.minutes == 0 && clock.seconds == 0;
}

bool warnsOfTheEnd(const ClockValue& clock)
{
    // Exact values rather than a range, so a ticking clock matches once at each.
    return clock.hours == 0 && clock.minutes == 0 && (clock.seconds == 10 || clock.seconds == 5);
}

std::string clockField(long long value)
{
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

} // namespace zelvo::engine
