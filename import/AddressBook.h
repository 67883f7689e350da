#pragma once

#include "import/VCardContact.h"

#include <QList>
#include <QString>
#include <QStringList>

class SettingsFile;

// The user's vCard address book, read only: a .vcf file or a folder of them (read in name order,
// subfolders included). Its people are the cards that are not groups; its groups, in the order
// they first appear, come from CATEGORIES, from KIND:group cards with MEMBER and from
// X-ADDRESSBOOKSERVER-KIND:group cards with X-ADDRESSBOOKSERVER-MEMBER (members by UID, or by
// "mailto:" address). A group is known by its name: a category and a group card of the same
// name are one group. A person's groups are its direct parent groups.
class AddressBook
{
public:
    static AddressBook fromContacts(const QList<VCardContact>& contacts);
    // Reads path; *error is set (and the book empty) when nothing can be read there. Files that
    // fail inside a folder are listed in warnings().
    static AddressBook load(const QString& path, QString* error);
    // The path in the settings, or defaultPath() when none is set.
    static QString configuredPath(const SettingsFile& settings);
    // <home>/Contacts: a folder of .vcf files, as contact synchronisers keep them.
    static QString defaultPath();

    const QList<VCardContact>& people() const { return m_people; }
    const QStringList& groupNames() const { return m_groupNames; }
    // The names of the groups person (an index into people()) belongs to, in group order.
    QStringList groupsOfPerson(qsizetype person) const;
    const QStringList& warnings() const { return m_warnings; }

private:
    QList<VCardContact> m_people;
    QStringList m_groupNames;
    QList<QStringList> m_personGroups;
    QStringList m_warnings;
};
