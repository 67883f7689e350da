#pragma once

#include "import/AddressBookPreview.h"
#include "import/ImportRun.h"

class DataProvider;

// Turns the address book's preview rows into an import request for the run: the identity
// column mapping (e-mail, full name, then the remaining columns onto the custom fields in the
// document's order), the routing by address-book groups, and the operation.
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
};

ImportRequest request(const AddressBook& book, const ImportGroups& importGroups, const DataProvider& document,
                      const Settings& settings, AddressBookPreview::Result* preview = nullptr);

} // namespace AddressBookImport
