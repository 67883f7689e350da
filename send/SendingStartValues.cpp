/*
 * Builds start values from the stored options in field order, and turns them into the engine's
 * SendingPace: the slider into a delay, the throttling count and unit into a pause, the rate unit
 * into a SendingRateLimit.
 */
#include "send/SendingStartValues.h"

#include "send/SendingOptions.h"

#include <algorithm>
#include <cmath>

SendingStartValues SendingStartValues::fromOptions(const SendingOptions& o)
{
    return {double(o.speedValue), o.throttleEnable, o.throttleUnits, o.throttleCount,
            o.throttleDelay,      o.connections,    o.rateCount,     o.rateUnit};
}

std::chrono::milliseconds SendingStartValues::delayForSpeed(double sliderValue)
{
    // Slider 75 gives (100 − 75) × 100 = 2500 ms; positions above the maximum clamp to 0 ms, and
    // fractional positions are rounded.
    return std::chrono::milliseconds(std::lround(std::max(0.0, (SpeedMaximum - sliderValue) * 100.0)));
}

SendingPace SendingStartValues::pace() const
{
    SendingPace pace;
    pace.delay = delayForSpeed(sliderValue);
    // With a count or pause of 0 the throttle fields keep SendingPace's defaults.
    if (throttleCount > 0 && throttleDelay > 0) {
        pace.throttle = throttleEnable;
        pace.throttleCount = throttleCount;
        // Unit 1 minutes, 2 hours, any other value seconds.
        pace.throttlePause = throttleUnits == 1   ? std::chrono::minutes(throttleDelay)
                             : throttleUnits == 2 ? std::chrono::hours(throttleDelay)
                                                  : std::chrono::seconds(throttleDelay);
    }
    pace.connections = connections;
    // Unit 2 per hour, 1 per minute, any other value per second.
    pace.rate = SendingRateLimit(rateCount, rateUnit == 2   ? SendingRateLimit::PerHour
                                            : rateUnit == 1 ? SendingRateLimit::PerMinute
                                                            : SendingRateLimit::PerSecond);
    return pace;
}
