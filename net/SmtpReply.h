#pragma once

#include <QString>
#include <QStringList>

// One reply of an SMTP server: the three-digit code and its text lines (multi-line replies keep
// every line, without the code and separator). Code 0 means no reply was received.
struct SmtpReply
{
    int code = 0;
    QStringList lines;

    bool isValid() const { return code != 0; }
    int codeClass() const { return code / 100; }
    // "250 first line / second line", or an empty string without a reply.
    QString toString() const;
};
