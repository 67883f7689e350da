#pragma once

#include "net/ServerSettingsCheck.h"
#include "net/SmtpSettingsInput.h"

#include <optional>

// The checks made before SMTP settings are stored, in their fixed order and with their fixed
// words, shared by the settings dialog and the command line.
class SmtpSettingsCheck : public ServerSettingsCheck
{
public:
    // forceAcceptPort: the user chose to keep an unusual port and encryption pair. Last comes the
    // warning about PLAIN or LOGIN over an unencrypted connection, unless the input says that
    // the user confirmed it for this host.
    static std::optional<ServerSettingsProblem> firstProblem(const SmtpSettingsInput& input, bool forceAcceptPort);
};
