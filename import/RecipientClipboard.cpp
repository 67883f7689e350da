/*
 * Writes recipients to MIME data in four forms at once (the program's own archive, an address
 * list, vCard 3.0 text and bare addresses) and reads them back from one chosen type. Every reading
 * goes through RecipientSet, which drops null recipients and repeated addresses and keeps the
 * order first seen. Plain text is handed to AddressScanner through a temporary file. vCard text is
 * cut into single cards before VCardReader reads each one. newRecipientsFor() and pasteIntoGroup()
 * filter a reading against the addresses a group already holds.
 */
#include "import/RecipientClipboard.h"

#include "import/AddressScanner.h"
#include "import/ClipboardTypes.h"
#include "import/MailboxList.h"
#include "import/VCardReader.h"
#include "model/RecordArchive.h"
#include "model/StringUtilities.h"

#include <QDir>
#include <QMimeData>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// The set of a read: each address once, in the order first seen. A recipient without an
// address is equal only to itself, so it is always kept.
class RecipientSet
{
public:
    void add(const RecipientPtr& recipient)
    {
        if (!recipient)
            return;
        if (!recipient->address().isEmpty()) {
            if (m_addresses.contains(recipient->address()))
                return;
            m_addresses.insert(recipient->address());
        }
        m_recipients.append(recipient);
    }
    void addAddress(const QString& address, const QString& name)
    {
        add(RecipientClipboard::createRecipientBasedOnAddress(address, name));
    }
    // Group cards are skipped. Only the card's primary email is used, with "first last" as the
    // name.
    void addPerson(const VCardContact& person)
    {
        if (person.isGroup())
            return;
        addAddress(RecipientClipboard::makeEmailAddress(person.primaryEmail()),
                   RecipientClipboard::makeFullNameFromFirst(person.firstName(), person.lastName()));
    }
    // Moves the list out and leaves the set's list empty. The address set is not cleared, so
    // take() is meant to be called once, at the end of a read.
    QList<RecipientPtr> take() { return std::move(m_recipients); }

private:
    QList<RecipientPtr> m_recipients;
    QSet<QString> m_addresses;
};

// The name a copied recipient goes out under: its own, or its address's local part.
QString outgoingName(const Recipient& recipient)
{
    if (!recipient.name().isEmpty())
        return recipient.name();
    const QString& address = recipient.address();
    const qsizetype at = address.indexOf(u'@');
    return at < 0 ? address : address.left(at);
}

// A vCard 3.0 text value: backslash, comma, semicolon and line ends escaped, so that a name
// holding them stays one value of one line.
QString escapeVCardText(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    // "\r\n" becomes a single escaped "\n", and a lone \r or \n each become one as well. For
    // example, "A;B\r\nC" is written as A\;B\nC, with a literal backslash before the n.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' || c == u',' || c == u';') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r') {
            escaped += u"\\n"_s;
            if (i + 1 < value.size() && value.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            escaped += u"\\n"_s;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

// All four forms go on the same data, so the receiving program takes the one it understands. Only
// the archive keeps whole recipients.
void RecipientClipboard::write(QMimeData* data, const QList<RecipientPtr>& recipients)
{
    data->setData(ClipboardTypes::Recipients, RecordArchive::archiveRecipients(recipients));
    data->setData(ClipboardTypes::AddressList, addressList(recipients).toUtf8());
    data->setData(ClipboardTypes::VCard, vCards(recipients).toUtf8());
    data->setText(plainText(recipients));
}

QString RecipientClipboard::addressList(const QList<RecipientPtr>& recipients)
{
    QStringList mailboxes;
    for (const RecipientPtr& recipient : recipients)
        mailboxes.append(MailboxList::format(outgoingName(*recipient), recipient->address()));
    return mailboxes.join(u", "_s);
}

QString RecipientClipboard::vCards(const QList<RecipientPtr>& recipients)
{
    QString text;
    for (const RecipientPtr& recipient : recipients) {
        const QString name = outgoingName(*recipient);
        // The name is split on single spaces. "Ann Lee" gives N:Lee;Ann. "Ann Marie Lee" gives
        // first "Ann" and last "Marie", and the third word appears only in FN. "Ann  Lee" (two
        // spaces) gives an empty last name. A single word becomes the first name alone.
        const QStringList words = name.split(u' ');
        const QString first = words.size() >= 2 ? words.at(0) : name;
        const QString last = words.size() >= 2 ? words.at(1) : QString();
        text += u"BEGIN:VCARD\nVERSION:3.0\nN:%1;%2;;;\nFN:%3\nEMAIL;type=INTERNET:%4\nEND:VCARD\n"_s.arg(
            escapeVCardText(last), escapeVCardText(first), escapeVCardText(name),
            escapeVCardText(recipient->address()));
    }
    return text;
}

QString RecipientClipboard::plainText(const QList<RecipientPtr>& recipients)
{
    QString text;
    // Each address is followed by a newline, the last one included.
    for (const RecipientPtr& recipient : recipients)
        text += recipient->address() + u'\n';
    return text;
}

QList<RecipientPtr> RecipientClipboard::read(const QMimeData* data)
{
    // One type is chosen. If it yields nothing, no other offered type is tried.
    return read(data, ClipboardTypes::bestPasteType(data, ClipboardTypes::recipientPasteTypes()));
}

QList<RecipientPtr> RecipientClipboard::read(const QMimeData* data, const QString& type)
{
    // Null data or no chosen type gives an empty list.
    if (!data || type.isEmpty())
        return {};
    if (type == ClipboardTypes::Recipients)
        return readArchive(data->data(type));
    if (type == ClipboardTypes::AddressList)
        return readAddressList(decodeText(data->data(type)));
    // The URI list yields only the local vCard files it names.
    if (type == ClipboardTypes::UriList)
        return readVCardFiles(ClipboardTypes::localVCardFiles(data));
    // These three types all hold vCard text and share one reader.
    if (type == ClipboardTypes::VCard || type == ClipboardTypes::VCardLegacy || type == ClipboardTypes::Directory)
        return readVCards(data->data(type));
    if (type == ClipboardTypes::PlainText)
        return readPlainText(data->text());
    return {};
}

QList<RecipientPtr> RecipientClipboard::newRecipientsFor(const QMimeData* data, const Group& group)
{
    QList<RecipientPtr> candidates = read(data);
    if (candidates.isEmpty())
        return candidates;
    // Presence is decided by the exact address string.
    QSet<QString> present;
    present.reserve(group.recipients().size());
    for (const RecipientPtr& recipient : group.recipients())
        present.insert(recipient->address());
    // A candidate without an address is never counted as present, so it is always kept.
    candidates.removeIf([&present](const RecipientPtr& candidate) {
        return !candidate->address().isEmpty() && present.contains(candidate->address());
    });
    return candidates;
}

qsizetype RecipientClipboard::pasteIntoGroup(const QMimeData* data, Group& group, qsizetype index)
{
    const QList<RecipientPtr> added = newRecipientsFor(data, group);
    RecipientList& list = group.recipients();
    // The index is clamped: -3 becomes 0, and anything past the end appends. The new recipients
    // are inserted one after another, so their order is kept.
    index = std::clamp<qsizetype>(index, 0, list.size());
    for (qsizetype i = 0; i < added.size(); ++i)
        list.insert(index + i, added.at(i));
    return added.size();
}

QList<RecipientPtr> RecipientClipboard::readArchive(const QByteArray& bytes)
{
    RecipientSet set;
    // If unarchiving fails, the result is empty.
    if (const auto recipients = RecordArchive::unarchiveRecipients(bytes)) {
        for (const RecipientPtr& recipient : *recipients)
            set.add(recipient);
    }
    return set.take();
}

QList<RecipientPtr> RecipientClipboard::readAddressList(const QString& text)
{
    RecipientSet set;
    for (const MailboxList::Mailbox& mailbox : MailboxList::parse(text))
        set.addAddress(makeEmailAddress(mailbox.address), mailbox.name);
    return set.take();
}

QList<RecipientPtr> RecipientClipboard::readVCards(const QByteArray& bytes)
{
    RecipientSet set;
    const QByteArray text = VCardReader::normalizedBytes(bytes);
    // Text starting with an XML declaration is not read as cards.
    if (text.trimmed().startsWith("<?xml"))
        return {};
    static const QByteArray endMarker = "end:vcard";
    // Case-insensitive search: the marker is ASCII, so searching lowercased bytes is exact. The
    // text is lowercased once: a paste may hold thousands of cards.
    const QByteArray lowered = text.toLower();
    qsizetype start = 0;
    // Each slice runs from start through the next "end:vcard", so any bytes before a card's BEGIN
    // go to VCardReader with that card. Text after the last marker is ignored.
    while (start < text.size()) {
        const qsizetype end = lowered.indexOf(endMarker, start);
        if (end < 0)
            break;
        const qsizetype cardEnd = end + endMarker.size();
        for (const VCardContact& person : VCardReader::read(text.mid(start, cardEnd - start)))
            set.addPerson(person);
        start = cardEnd;
        // Skips whitespace between cards so that the next slice starts at its own text.
        while (start < text.size() && std::isspace(static_cast<unsigned char>(text.at(start))))
            ++start;
    }
    return set.take();
}

QList<RecipientPtr> RecipientClipboard::readVCardFiles(const QStringList& paths)
{
    RecipientSet set;
    for (const QString& path : paths) {
        QString error;
        for (const VCardContact& person : VCardReader::readFile(path, &error))
            set.addPerson(person);
    }
    return set.take();
}

QList<RecipientPtr> RecipientClipboard::readPlainText(const QString& text)
{
    RecipientSet set;
    const QByteArray bytes = text.toUtf8();
    // Empty text gives an empty result without creating a temporary file.
    if (bytes.isEmpty())
        return {};
    QStringList addresses;
    {
        // Created exclusively with owner-only rights, and removed when it goes out of scope
        // whatever the scan found.
        QTemporaryFile file(QDir::tempPath() + u"/letterfall-paste-XXXXXX"_s);
        // The scanner reads the file by name, so the bytes must be completely written and flushed
        // first. A short write or a failed flush gives an empty result.
        if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
            return {};
        AddressScanner scanner;
        // If the scan fails, addresses stays empty and nothing is added.
        if (scanner.getEmailsFromFile(file.fileName(), false))
            addresses = scanner.takeAddresses();
    }
    // Scanned addresses carry no names.
    for (const QString& address : std::as_const(addresses))
        set.addAddress(address, QString());
    return set.take();
}

RecipientPtr RecipientClipboard::createRecipientBasedOnAddress(const QString& address, const QString& name)
{
    // An invalid address gives null, which RecipientSet::add() drops.
    if (!StringUtilities::isValidAsEmail(address))
        return nullptr;
    RecipientPtr recipient = Recipient::create();
    recipient->setAddress(address);
    if (!name.isEmpty())
        recipient->setName(name);
    return recipient;
}

QString RecipientClipboard::makeFullNameFromFirst(const QString& first, const QString& last)
{
    // "Ann" with an empty last name gives "Ann". Both empty give "".
    return (first + u' ' + last).trimmed();
}

QString RecipientClipboard::makeEmailAddress(const QString& value)
{
    return value.trimmed();
}

QString RecipientClipboard::decodeText(const QByteArray& bytes)
{
    // FF FE or FE FF at the start marks UTF-16. Unmarked data is taken as UTF-16 only if it has an
    // even length and contains a zero byte; for example, "a\0b\0" is 4 bytes with zeros.
    const bool markedUtf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    bool zeroBytes = false;
    if (!markedUtf16 && bytes.size() >= 2 && bytes.size() % 2 == 0)
        zeroBytes = bytes.contains('\0');
    if (markedUtf16 || zeroBytes) {
        const QByteArray utf8 = VCardReader::normalizedBytes(bytes);
        // If normalizedBytes() changed nothing, the bytes are read as UTF-8 below instead.
        if (utf8 != bytes)
            return QString::fromUtf8(utf8);
    }
    QString text = QString::fromUtf8(bytes);
    // Drops a leading U+FEFF left by a UTF-8 byte order mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
