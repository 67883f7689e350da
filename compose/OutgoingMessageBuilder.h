#pragma once

#include "compose/MailMerge.h"
#include "model/Field.h"
#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Everything that varies between runs of the builder but not between its messages.
struct OutgoingMessageOptions
{
    // When not empty, every message gets "List-Unsubscribe: <mailto:ADDRESS?subject=unsubscribe>".
    // The setting "listUnsubscribeAddress" holds it (empty: off).
    QString listUnsubscribeAddress;
    // The Date header; the current time when unset (tests pin it).
    std::optional<QDateTime> date;
};

// One message ready for the SMTP DATA phase.
struct OutgoingMessage
{
    // The whole message, headers and body, with CR LF line ends. Not dot-stuffed and without
    // the terminating "." line: that is the SMTP client's job.
    QByteArray bytes;
    QString envelopeFrom; // the group's sender address (MAIL FROM)
    QString envelopeTo;   // the recipient's address (RCPT TO)
    QString messageId;    // without angle brackets
    // False when the letter has no body that could be read; bytes then hold a message with an
    // empty text part, as the letter would go out.
    bool hasBody = true;
    // Why the message must not be sent, else null: a group without a sender address, a
    // recipient without an address, or an address with a space, a line break, an angle bracket
    // or a control character (never mended into another address). bytes are then empty.
    QString problem;
};

// Builds the exact bytes that go to the server for one (group, recipient, letter): mail merge
// of subject and bodies with the document's field definitions, then MIME assembly. The letter's
// attachment parts are built once per letter (with its representation) and reused by every
// message. One thread at a time (any thread); cheap to keep for a whole sending run.
class OutgoingMessageBuilder
{
public:
    // fields: the document's field definitions, built-in ones included, in list order.
    explicit OutgoingMessageBuilder(QList<FieldPtr> fields, OutgoingMessageOptions options = {});

    OutgoingMessage build(const Group& group, const Recipient& recipient, const Letter& letter) const;

    // The option as configured in the settings (key "listUnsubscribeAddress"), empty when off.
    static QString listUnsubscribeAddressSetting();

private:
    // The From line and envelope sender of the last group: a run sends a group's recipients in
    // a row. The null name (no phrase) is told apart from the empty one.
    struct SenderLines
    {
        QString name;
        QString address;
        bool known = false;
        QByteArray fromLine;
        QString envelopeFrom;
        QByteArray domain;
    };
    // The Date line of the last second it was written for (or of the pinned date).
    struct DateLine
    {
        qint64 second = 0;
        bool known = false;
        QByteArray line;
    };

    const SenderLines& senderLines(const Group& group) const;
    const QByteArray& dateLine() const;

    MailMerge m_merge;
    OutgoingMessageOptions m_options;
    QByteArray m_unsubscribeLine;
    mutable SenderLines m_sender;
    mutable DateLine m_date;
};
