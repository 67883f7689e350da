#pragma once

#include "import/AddressBook.h"
#include "import/ImportGroups.h"
#include "import/ImportMerge.h"
#include "import/ImportRows.h"

#include <QStringList>

// The rows the address book gives for the import preview and the merge: one row per person with
// a valid primary e-mail address, columns e-mail, full name, first name, last name, then the
// further properties in a fixed order (see docs/addressbook-vcard.md), with the columns no
// person fills dropped; and, unless everyone goes to one group, the group names of each row.
class AddressBookPreview
{
public:
    struct Options
    {
        // Only people in the checked groups of importGroups (or without groups, when that entry
        // is checked).
        bool onlySelectedGroups = false;
        bool groupAllInOne = true;
        QString defaultGroupName;
    };

    struct Result
    {
        ImportRowList rows;
        // The titles of the columns left, in row order.
        QStringList columnTitles;
        // groupDict and groups filled unless groupAllInOne.
        ImportRouting routing;
    };

    // All column titles before empty ones are dropped, in order.
    static QStringList allColumnTitles();
    static Result reloadABPreview(const AddressBook& book, const ImportGroups& importGroups, const Options& options);
    // "first last" trimmed; the formatted name when the card has neither.
    static QString fullName(const VCardContact& person);
};
