#pragma once

#include "compose/FolderNameCache.h"
#include "model/Field.h"
#include "model/Group.h"
#include "model/Recipient.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// Personal attachments: besides its ordinary attachments, a letter may carry rules that give
// every recipient a file of their own (an invoice, a certificate, a ticket). A rule is a path
// pattern with macros, merged per recipient like the subject:
//   "~/club/invoices/{MEMBERNO}.pdf"        a file in the home folder
//   "certificates/{RECIPIENTADDRESS}.pdf"   relative to the document's folder
//   "tickets/{MEMBERNO}-*.pdf"              the first match by name of a "*" in the file name
// The rules live in the letter's stored body (docs/letter-body.md), where readers of earlier
// bodies ignore them.

// One rule resolved for one recipient.
struct PersonalAttachmentFile
{
    enum class State {
        Found,      // path names a readable regular file
        Missing,    // no file at path (or no match of the "*" pattern)
        Unreadable, // a file is there but cannot be read (permissions, a folder, a device)
        UnsafePath, // a merged value would take the path out of the pattern's folder ("/", "..")
        Empty,      // the merged pattern is empty (a rule made only of an empty macro)
    };

    QString pattern; // the rule as written
    QString path;    // the absolute path looked for (the match of a "*" pattern when found)
    State state = State::Missing;
    qint64 size = -1; // bytes, when found
    QString problem;  // why it cannot be attached, for a person to read; null when found

    bool found() const { return state == State::Found; }
    // Over the size many servers accept in a whole message (LetterChecks::MessageSizeLimit).
    bool oversize() const;
};

class PersonalAttachments
{
    Q_DECLARE_TR_FUNCTIONS(PersonalAttachments)

public:
    // The rules stored in a letter body, in order; empty when it has none or cannot be read.
    static QStringList patterns(const QByteArray& body);
    // The same body with these rules (replacing any it had; none removes them). The styled text
    // and files are kept byte for byte; the same body and rules always give the same bytes.
    static QByteArray withPatterns(const QByteArray& body, const QStringList& patterns);

    // fields: the document's definitions, built-in ones included, in list order.
    // documentFolder: where relative patterns start (the document's folder; the current folder
    // for a document that has not been saved).
    PersonalAttachments(QList<FieldPtr> fields, QString documentFolder);

    // Each rule merged for this recipient and looked up on disk, in rule order. Touches the disk
    // (stat, folder listing for "*"); reads no file content.
    QList<PersonalAttachmentFile> resolve(const Group& group, const Recipient& recipient,
                                          const QStringList& patterns) const;

    // The content of a found file, read now. When it cannot be read (gone since it was looked
    // up, no longer readable), the file becomes Missing or Unreadable with its problem, and the
    // result is empty.
    static QByteArray readContents(PersonalAttachmentFile& file);

private:
    QList<FieldPtr> m_fields;
    QString m_documentFolder;
    QStringList m_macros; // "{ALIAS}" of each definition, in the same order
    // Shared by copies: the folders that rules with a "*" look in, each listed once.
    std::shared_ptr<FolderNameCache> m_folderNames;
};
