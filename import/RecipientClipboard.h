#pragma once

#include "model/Group.h"
#include "model/Recipient.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QMimeData;

// Recipients on the clipboard and in drag and drop, to and from other programs. Written: the
// program's own archive of whole recipients, an RFC 5322 address list, one vCard 3.0 card per
// recipient and the bare addresses, one a line. Read: the best single type offered (archive,
// address list, local .vcf files, vCard text, plain text scanned for addresses), giving each
// address once; invalid addresses are dropped silently.
class RecipientClipboard
{
public:
    static void write(QMimeData* data, const QList<RecipientPtr>& recipients);
    // Read by the best of the recipient paste types that data offers; empty when none.
    static QList<RecipientPtr> read(const QMimeData* data);
    static QList<RecipientPtr> read(const QMimeData* data, const QString& type);

    // The recipients read from data that group does not hold yet (by address), in their order:
    // what a paste into group adds.
    static QList<RecipientPtr> newRecipientsFor(const QMimeData* data, const Group& group);
    // Inserts newRecipientsFor() straight into the group's list at index (clamped to the list)
    // and on, announcing nothing; returns how many were inserted. Views go through the
    // document store's insertRecipients() instead.
    static qsizetype pasteIntoGroup(const QMimeData* data, Group& group, qsizetype index);

    // The representations, each on its own.
    static QString addressList(const QList<RecipientPtr>& recipients);
    static QString vCards(const QList<RecipientPtr>& recipients);
    static QString plainText(const QList<RecipientPtr>& recipients);

    // The readings, each on its own (each address once, first seen first).
    static QList<RecipientPtr> readArchive(const QByteArray& bytes);
    static QList<RecipientPtr> readAddressList(const QString& text);
    static QList<RecipientPtr> readVCards(const QByteArray& bytes);
    static QList<RecipientPtr> readVCardFiles(const QStringList& paths);
    // Scans text for addresses through a temporary file that is always removed.
    static QList<RecipientPtr> readPlainText(const QString& text);

    // A new recipient with address and, when not empty, name; null when the address is invalid.
    static RecipientPtr createRecipientBasedOnAddress(const QString& address, const QString& name);
    // "first last" trimmed.
    static QString makeFullNameFromFirst(const QString& first, const QString& last);
    // The value trimmed of white space and line ends.
    static QString makeEmailAddress(const QString& value);
    // Text of a clipboard type whose charset is not declared: UTF-16 by mark or by its zero
    // bytes (as Gecko hands out its own types), UTF-8 otherwise.
    static QString decodeText(const QByteArray& bytes);
};
