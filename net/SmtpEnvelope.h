#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the SMTP client sends in one transaction: the envelope sender and recipients and the
// message itself (headers and body, not yet dot-stuffed, any line ends).
struct SmtpEnvelope
{
    QString from;
    QStringList recipients;
    QByteArray data;
};
