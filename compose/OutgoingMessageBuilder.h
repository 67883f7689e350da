#pragma once

#include "compose/MailMerge.h"
#include "compose/PersonalAttachments.h"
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
    // One-click unsubscribe (RFC 8058), on when both are set: an https URL template whose
    // macros ({RECIPIENTADDRESS}, any field's, and {UNSUBSCRIBETOKEN}) are filled in per message,
    // values percent-encoded. Messages then carry "List-Unsubscribe: <URL>" (followed by the
    // mailto of listUnsubscribeAddress when set) and "List-Unsubscribe-Post:
    // List-Unsubscribe=One-Click". The token is unsubscribeToken() under the secret.
    QString listUnsubscribeUrl;
    QByteArray unsubscribeSecret;
    // The Date header; the current time when unset (tests pin it).
    std::optional<QDateTime> date;
    // Where a letter's relative personal attachment rules start: the document's folder (empty:
    // the current folder).
    QString documentFolder;
    // A personal attachment that cannot be attached (missing, unreadable, an unsafe or empty
    // path) is left out of the message; when false, the message is refused with the reason.
    bool sendWithoutMissingPersonalAttachments = false;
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
    QString subject;      // the subject with its macros filled in, as the recipient reads it
    // False when the letter has no body that could be read; bytes then hold a message with an
    // empty text part, as the letter would go out.
    bool hasBody = true;
    // Why the message must not be sent, else null: a group without a sender address, a
    // recipient without an address, or an address with a space, a line break, an angle bracket
    // or a control character (never mended into another address), or a personal attachment
    // that cannot be attached (unless the options allow that). bytes are then empty.
    QString problem;
};

// Builds the exact bytes that go to the server for one (group, recipient, letter): mail merge
// of subject and bodies with the document's field definitions, then MIME assembly. The letter's
// attachment parts are built once per letter (with its representation) and reused by every
// message; a personal attachment is read from disk and encoded when its message is built, so
// that no more than one message's files are in memory. One thread at a time (any thread); cheap
// to keep for a whole sending run.
class OutgoingMessageBuilder
{
public:
    // fields: the document's field definitions, built-in ones included, in list order.
    explicit OutgoingMessageBuilder(QList<FieldPtr> fields, OutgoingMessageOptions options = {});

    OutgoingMessage build(const Group& group, const Recipient& recipient, const Letter& letter) const;

    // The option as configured in the settings (key "listUnsubscribeAddress"), empty when off.
    static QString listUnsubscribeAddressSetting();
    // Why an address cannot go into the envelope and an address header as it stands, or a null
    // string. Nothing is stripped or mended: "jo hn@x.org" must not reach "john@x.org".
    static QString addressProblem(const QString& address);
    // The {UNSUBSCRIBETOKEN} of an address: HMAC-SHA256 of the address in lower case (UTF-8)
    // under the secret, as 64 lower-case hexadecimal digits, so that the web end can tell a
    // genuine request from a forged one.
    static QString unsubscribeToken(const QByteArray& secret, const QString& address);
    // Why a one-click URL template cannot be used (not https, a character that may not stand
    // in a header, too long), else a null string.
    static QString unsubscribeUrlProblem(const QString& urlTemplate);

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
    // The one-click List-Unsubscribe and List-Unsubscribe-Post lines of one message.
    QByteArray unsubscribeLines(const Group& group, const Recipient& recipient) const;

    MailMerge m_merge;
    QList<FieldPtr> m_fields;
    OutgoingMessageOptions m_options;
    PersonalAttachments m_personalAttachments;
    QByteArray m_unsubscribeLine;
    QByteArray m_unsubscribeMailto; // "<mailto:…>", empty when there is no address
    bool m_oneClick = false;
    mutable SenderLines m_sender;
    mutable DateLine m_date;
};
