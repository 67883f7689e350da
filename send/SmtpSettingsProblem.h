#pragma once

#include <QString>

// The first thing wrong with SMTP settings about to be stored: which field, and the exact title
// and message to show. Errors have the one button "Ok"; the port and encryption warnings offer
// to switch the encryption (defaultButton), to keep it (otherButton) or to go back (Cancel).
struct SmtpSettingsProblem
{
    enum class Field { Host, Port, User, Password, Encryption, Fingerprint };

    Field field = Field::Host;
    QString title;
    QString message;
    bool isWarning = false;
    QString defaultButton;
    QString otherButton;
    QString cancelButton;
    // The encryption the default button of a warning switches to.
    int suggestedTlsType = 0;
};
