#pragma once

#include "import/AddressBookPreview.h"
#include "import/ImportRun.h"

#include <QHash>

class DataProvider;

// Turns the address book's preview rows into an import request for the run: the e-mail and the
// full name for the recipient, the custom fields only from the columns the user chose for them
// (none by default: a first name is no city), the routing by address-book groups, and the
// operation.
namespace AddressBookImport {

struct Settings
{
    ImportOperation operation = ImportOperation::Import;
    GroupPtr defaultGroup;
    bool onlySelectedGroups = false;
    bool groupAllInOne = true;
    // Sender of groups created after address-book groups (import and subscribe).
    QString newGroupAddress;
    QString newGroupName;
    // Custom field uid → the title of the preview column it is filled from (one of
    // AddressBookPreview::allColumnTitles()); a field not named here is left as it is.
    QHash<QString, QString> fieldColumns;
};

ImportRequest request(const AddressBook& book, const ImportGroups& importGroups, const DataProvider& document,
                      const Settings& settings, AddressBookPreview::Result* preview = nullptr);

} // namespace AddressBookImport
