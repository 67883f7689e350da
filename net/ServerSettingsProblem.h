#pragma once

#include "net/ServerSettings.h"

#include <QString>

// The first thing wrong with a mail server account about to be stored: which field, and the
// exact title and message to show. Errors have the one button "Ok"; the warnings offer to
// switch the encryption (defaultButton, to suggestedTlsType), to keep the settings as they are
// (otherButton) or to go back (cancelButton). Keeping them confirms what the warning is about:
// an unusual port and encryption pair (field Encryption), or a password sent unencrypted to
// this host (field Authentication).
struct ServerSettingsProblem
{
    enum class Field { Host, Port, User, Password, Encryption, Authentication, Fingerprint, OAuth };

    Field field = Field::Host;
    QString title;
    QString message;
    bool isWarning = false;
    QString defaultButton;
    QString otherButton;
    QString cancelButton;
    // The encryption the default button of a warning switches to.
    int suggestedTlsType = ServerSettings::TlsNone;
};
