#pragma once

#include "import/BounceRecipient.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

// What one message in the mailbox is, as far as delivery goes: a report that mail failed
// (bounce), a warning that it is delayed, an automatic reply, an abuse complaint, or anything
// else; with the addresses it names as failed. A bounce that names no address is a notice we
// could not read and says so (understood() is false); it is never guessed at.
struct BounceClassification
{
    enum class Kind { Bounce, Delay, AutoReply, Complaint, Other };

    Kind kind = Kind::Other;
    QList<BounceRecipient> recipients;
    QString subject;
    QDateTime date; // the message's Date, invalid when it had none
    // Which format the notice was read by ("rfc3464", "arf", "qmail", …), for the report.
    QString format;

    // A bounce or complaint that names whom it is about, or any other kind.
    bool understood() const;
    // Whether the message is for the delivery side at all (bounce, delay or complaint).
    bool isDeliveryReport() const;
    static QString kindName(Kind kind);
    // The object `bounces classify` prints for one message (file set by the caller).
    QJsonObject toJson() const;
};
