#pragma once

#include "net/ServerSettingsInput.h"
#include "net/ServerSettingsProblem.h"

#include <optional>

// The checks every mail server account passes before it is stored, in their fixed order and
// with their fixed words: host, port, user and password, trusted fingerprint. The SMTP and
// POP3 checks add their own encryption warnings after these.
class ServerSettingsCheck
{
public:
    // The value that would be stored: trimmed of white space and line breaks.
    static QString trimmed(const QString& text);

protected:
    // credentialsMessage: what an empty user or password is told, or nothing when the account
    // needs no credentials.
    static std::optional<ServerSettingsProblem> firstCommonProblem(const ServerSettingsInput& input,
                                                                   const std::optional<QString>& credentialsMessage);
    static ServerSettingsProblem error(ServerSettingsProblem::Field field, const QString& fieldName,
                                       const QString& message);
    static ServerSettingsProblem encryptionWarning(const QString& message, const QString& defaultButton,
                                                   const QString& otherButton, int suggestedTlsType);
    // What an empty mandatory field is told, in the language of the running application.
    static QString mandatoryMessage();
};
