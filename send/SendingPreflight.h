#pragma once

#include "model/Field.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class DataProvider;
class SettingsFile;
class Recipient;
class SecretStore;
struct PersonalAttachmentFile;

// The check before every run (start sheet, letterfall-cli send --check): what would make the
// run send wrong messages or none, and what the user may want to look at first. Only what the
// run would send is looked at: enabled letters, enabled groups with enabled recipients.
//
// Personal attachments: every rule of every enabled letter is looked up on the disk for every
// recipient the run would send it to (no file is read). A file that is not there, cannot be
// read, or that a value would take out of its rule's folder is a warning, one per recipient
// and rule with the path looked for; without the choice to send without it
// (OutgoingMessageOptions::sendWithoutMissingPersonalAttachments) such a recipient fails with
// that reason. A file over LetterChecks::MessageSizeLimit is not read by the run (it would take
// memory without bound) and counts as missing.
class SendingPreflight
{
    Q_DECLARE_TR_FUNCTIONS(SendingPreflight)

public:
    struct Problem
    {
        // A blocking problem stops the run; a warning may be accepted.
        bool blocking = false;
        QString text;
    };

    // warnings() names this many personal attachment lines, then counts the rest.
    static constexpr int NamedPersonalAttachments = 20;

    // With the settings and secrets the run will read, the options are checked too: one-click
    // unsubscribe set up while its secret cannot be read (another keyring, a session without
    // one) is a warning the run must not pass over unasked, since the messages would go without
    // their one-click List-Unsubscribe header.
    static SendingPreflight check(const DataProvider& document, SettingsFile* settings = nullptr,
                                  SecretStore* secrets = nullptr);
    // The line for one personal attachment of a recipient ("Personal attachment missing for
    // Ann <ann@x.org>: /home/ann/club/invoices/1042.pdf"); empty for a found file within the
    // size limit.
    static QString personalAttachmentLine(const Recipient& recipient, const PersonalAttachmentFile& file);
    // Where a document's relative personal attachment rules start: its folder, or the current
    // folder for a document not saved yet.
    static QString documentFolder(const DataProvider& document);

    // The enabled recipients of enabled groups, and those of them without the letters yet (what
    // Continue would send to).
    int recipients() const { return m_recipients; }
    int recipientsToSend() const { return m_recipientsToSend; }

    // The problems other than the personal attachments' lines.
    const QList<Problem>& problems() const { return m_problems; }
    bool blocks() const;
    bool isClean() const { return m_problems.isEmpty() && m_personalAttachments.isEmpty(); }
    QStringList blocking() const;
    // The warnings, the personal attachments' lines last: the first namedPersonalAttachments of
    // them and "… and N more" (all of them when negative).
    QStringList warnings(int namedPersonalAttachments = NamedPersonalAttachments) const;
    // Every personal attachment line, in sending order.
    const QStringList& personalAttachmentLines() const { return m_personalAttachments; }
    // Messages that would go without one of their personal attachments (none found for a
    // rule): they fail unless the user chooses to send them without it.
    int missingPersonalAttachments() const { return m_missingPersonalAttachments; }
    // One-click unsubscribe is set up but its secret cannot be read: the run would send without
    // it, so it starts only once the user agrees.
    bool oneClickUnsubscribeUnavailable() const { return m_oneClickUnsubscribeUnavailable; }

private:
    void add(bool blocking, const QString& text) { m_problems.append({blocking, text}); }
    void checkPersonalAttachments(const DataProvider& document, const QList<FieldPtr>& fields);
    void checkUnsubscribe(SettingsFile& settings, SecretStore* secrets);

    QList<Problem> m_problems;
    QStringList m_personalAttachments;
    int m_missingPersonalAttachments = 0;
    int m_recipients = 0;
    int m_recipientsToSend = 0;
    bool m_oneClickUnsubscribeUnavailable = false;
};
