#pragma once

// What a sending run counts: the enabled recipients of enabled groups by status, the enabled
// letters and the messages the run will send.
struct SendingCounts
{
    bool haveSents = false; // at least one counted recipient is marked sent
    bool allSents = false;  // sent above 0 and equal to count
    int messages = 0;       // enabled letters
    int total = 0;          // messages the run will send
    int count = 0;          // enabled recipients of enabled groups
    int failed = 0;
    int unsent = 0;
    int sent = 0;
};
