#pragma once

#include "send/SendingPace.h"

struct SendingOptions;

// The start values as the start sheet shows them and the options store them: the speed slider's
// position, the throttling count and pause in its unit, the connections and the rate limit. The
// front ends turn them into the engine's pace with pace().
struct SendingStartValues
{
    // The speed slider's range: the delay between messages is (maximum − value) / 10 seconds.
    static constexpr int SpeedMinimum = 0;
    static constexpr int SpeedMaximum = 100;

    double sliderValue = SpeedMaximum;
    bool throttleEnable = false;
    int throttleUnits = 0; // 0 seconds, 1 minutes, 2 hours
    int throttleCount = 1;
    int throttleDelay = 1;
    // Parallel SMTP sessions, 1 to 16.
    int connections = 1;
    // At most rateCount messages per rateUnit (0 second, 1 minute, 2 hour) across all
    // connections; 0: no limit.
    int rateCount = 0;
    int rateUnit = 0;

    // The values the stored options give.
    static SendingStartValues fromOptions(const SendingOptions& options);
    // The delay a slider position stands for: (maximum − value) / 10 seconds.
    static std::chrono::milliseconds delayForSpeed(double sliderValue);
    // The engine's pace. A throttling count or pause of 0 switches throttling off.
    SendingPace pace() const;
};
