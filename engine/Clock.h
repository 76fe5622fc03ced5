#pragma once

#include <string>

namespace zelvo::engine {

// The countdown as the three numbers its captions show.
struct ClockValue {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
    friend bool operator==(const ClockValue&, const ClockValue&) = default;
};

// One second off; a clock at 00:00:00 stays there.
ClockValue tickDown(ClockValue clock);

// Adds `seconds` and carries whole minutes and hours, however many, up to
// LargestCount:59:59, where the clock stops growing.
ClockValue addSeconds(ClockValue clock, long long seconds);

bool isZero(const ClockValue& clock);

// The moments the clock warns that the game is nearly over: 10 and 5 seconds left.
bool warnsOfTheEnd(const ClockValue& clock);

// Decimal text with a leading "0" below 10: "07", "59", "123".
std::string clockField(long long value);

} // namespace zelvo::engine
