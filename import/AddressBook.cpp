/*
 * Builds the read-only address book from vCards. load reads either one file, or every matching
 * file under a folder in sorted path order, and hands all cards to fromContacts. fromContacts
 * splits people from group cards and gathers group names in first-seen order. It then resolves
 * each group card's member references to people by UID or by mail address, and stores for each
 * person its group names in that shared order. In a folder, read errors become warnings while the
 * cards that were read are kept.
 */
#include "import/AddressBook.h"

#include "import/VCardReader.h"
#include "model/StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

QString AddressBook::defaultPath()
{
    return QDir::home().filePath(u"Contacts"_s);
}

QString AddressBook::configuredPath(const SettingsFile& settings)
{
    // A path made only of blanks counts as unset.
    const QString path = StoredSettings::AddressBookPath.read(settings).trimmed();
    return path.isEmpty() ? defaultPath() : path;
}

AddressBook AddressBook::fromContacts(const QList<VCardContact>& contacts)
{
    AddressBook book;
    struct GroupCard
    {
        QString name;
        QStringList members;
    };
    QList<GroupCard> groupCards;
    QSet<QString> knownGroups;
    // A group's first appearance fixes its place in m_groupNames; later categories or cards with
    // the same name reuse that entry.
    const auto addGroup = [&](const QString& name) {
        if (!knownGroups.contains(name)) {
            knownGroups.insert(name);
            book.m_groupNames.append(name);
        }
    };
    for (const VCardContact& contact : contacts) {
        if (contact.isGroup()) {
            QString name = contact.formattedName();
            if (name.isEmpty())
                name = contact.lastName();
            if (name.isEmpty())
                continue; // a group without a name cannot be chosen or named after
            addGroup(name);
            groupCards.append({name, contact.members()});
        } else {
            book.m_people.append(contact);
            for (const QString& category : contact.categories())
                addGroup(category);
        }
    }

    QHash<QString, qsizetype> byUid;
    QHash<QString, qsizetype> byAddress;
    for (qsizetype i = 0; i < book.m_people.size(); ++i) {
        const QString uid = book.m_people.at(i).uid();
        // Only the first person with a given UID or address is indexed, so a later duplicate never
        // receives a group card's memberships.
        if (!uid.isEmpty() && !byUid.contains(uid))
            byUid.insert(uid, i);
        for (const QString& address : book.m_people.at(i).emails()) {
            // Addresses are keyed in lower case so that "mailto:" references match whatever their
            // letter case.
            if (!byAddress.contains(address.toLower()))
                byAddress.insert(address.toLower(), i);
        }
    }
    QList<QSet<QString>> memberships(book.m_people.size());
    for (qsizetype i = 0; i < book.m_people.size(); ++i) {
        for (const QString& category : book.m_people.at(i).categories())
            memberships[i].insert(category);
    }
    for (const GroupCard& card : groupCards) {
        for (const QString& reference : card.members) {
            qsizetype person = -1;
            if (reference.startsWith(u"mailto:"_s, Qt::CaseInsensitive))
                person = byAddress.value(reference.mid(7).trimmed().toLower(), -1);
            else
                person = byUid.value(VCardContact::normalizedReference(reference), -1);
            if (person >= 0)
                memberships[person].insert(card.name);
        }
    }
    book.m_personGroups.reserve(book.m_people.size());
    for (qsizetype i = 0; i < book.m_people.size(); ++i) {
        QStringList names;
        // Walking m_groupNames rather than the set puts each person's groups in book order.
        for (const QString& name : book.m_groupNames) {
            if (memberships.at(i).contains(name))
                names.append(name);
        }
        book.m_personGroups.append(names);
    }
    return book;
}

AddressBook AddressBook::load(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (error)
            *error = QCoreApplication::translate("AddressBook", "The address book “%1” does not exist").arg(path);
        return {};
    }
    if (!info.isDir()) {
        QString readError;
        const QList<VCardContact> contacts = VCardReader::readFile(path, &readError);
        // A single file that reports any error gives an empty book, even if some cards were read.
        if (!readError.isEmpty()) {
            if (error)
                *error = readError;
            return {};
        }
        return fromContacts(contacts);
    }
    QStringList files;
    QDirIterator it(path, {u"*.vcf"_s, u"*.vcard"_s, u"*.VCF"_s}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Sorting full paths makes the order of people and groups the same on every load, whatever
    // order the directory listing returns.
    std::sort(files.begin(), files.end());
    QList<VCardContact> contacts;
    QStringList warnings;
    for (const QString& file : files) {
        QString readError;
        contacts.append(VCardReader::readFile(file, &readError));
        if (!readError.isEmpty())
            warnings.append(readError);
    }
    AddressBook book = fromContacts(contacts);
    book.m_warnings = warnings;
    return book;
}

QStringList AddressBook::groupsOfPerson(qsizetype person) const
{
    // value returns an empty list for an index outside people().
    return m_personGroups.value(person);
}
