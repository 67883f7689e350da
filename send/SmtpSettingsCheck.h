#pragma once

#include "send/SmtpSettingsInput.h"
#include "send/SmtpSettingsProblem.h"

#include <optional>

// The checks made before SMTP settings are stored, in their fixed order and with their fixed
// words, shared by the settings dialog and the command line.
class SmtpSettingsCheck
{
public:
    // forceAcceptPort: the user chose to keep an unusual port and encryption pair.
    static std::optional<SmtpSettingsProblem> firstProblem(const SmtpSettingsInput& input, bool forceAcceptPort);
    // The value that would be stored: trimmed of white space and line breaks.
    static QString trimmed(const QString& text);
};
