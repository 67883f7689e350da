#pragma once

#include <QString>

// The first thing wrong with POP3 settings about to be stored: the field, the exact title and
// message. Errors have the one button "Ok"; the port warnings offer to switch SSL
// (defaultButton, to suggestedSsl), to keep the pair (otherButton) or to go back (cancelButton).
struct Pop3SettingsProblem
{
    enum class Field { Host, Port, User, Password, Encryption, Fingerprint };

    Field field = Field::Host;
    QString title;
    QString message;
    bool isWarning = false;
    QString defaultButton;
    QString otherButton;
    QString cancelButton;
    bool suggestedSsl = false;
};
