#pragma once

#include "net/ServerSettingsInput.h"

// The POP3 settings as the user typed them (dialog or command line), before checking.
struct Pop3SettingsInput : ServerSettingsInput
{
    bool ssl = false;
    bool deleteMessages = false;
};
