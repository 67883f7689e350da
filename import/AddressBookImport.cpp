/*
 * Turns an address book into an import request. It builds the preview rows under the chosen group
 * filter, then fills a row-sourced request with the settings' operation and default group. Each
 * user field is mapped to the preview column whose title the settings name for it. The preview's
 * group routing is copied along with the sender for new groups, and the preview itself is handed
 * back when asked for.
 */
#include "import/AddressBookImport.h"

#include "model/DataProvider.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace AddressBookImport {

ImportRequest request(const AddressBook& book, const ImportGroups& importGroups, const DataProvider& document,
                      const Settings& settings, AddressBookPreview::Result* preview)
{
    AddressBookPreview::Options options;
    options.onlySelectedGroups = settings.onlySelectedGroups;
    options.groupAllInOne = settings.groupAllInOne;
    options.defaultGroupName = settings.defaultGroup ? settings.defaultGroup->name() : QString();
    AddressBookPreview::Result result = AddressBookPreview::reloadABPreview(book, importGroups, options);

    ImportRequest request;
    request.source = ImportRequest::Source::Rows;
    request.operation = settings.operation;
    request.group = settings.defaultGroup;
    request.rows = result.rows;
    QList<FieldPtr> userFields;
    // Built-in fields are left out, and null entries are skipped.
    for (const FieldPtr& field : document.customFields()) {
        if (field && !field->isBuiltIn())
            userFields.append(field);
    }
    request.mapping.build(int(result.columnTitles.size()), userFields);
    // Mapping columns 0 and 1 are not touched here; from 2 on, each mapping column stands for the
    // user field at the same position minus two.
    for (int p = 2; p < request.mapping.columnCount(); ++p) {
        const qsizetype field = p - 2;
        // Only the columns someone fills are in the rows: the title finds the column.
        const qsizetype column =
            field < userFields.size()
                ? result.columnTitles.indexOf(settings.fieldColumns.value(userFields.at(field)->uid()))
                : -1;
        // Index 0 is the E-mail column and a missing title gives -1, so both leave the field
        // unmapped. A field named to "Phone" that survives as preview column 3 gets identifier 3.
        request.mapping.setIdentifier(p, column > 0 ? int(column) : -1);
    }
    request.routing = result.routing;
    request.routing.newGroupAddress = settings.newGroupAddress;
    request.routing.newGroupName = settings.newGroupName;
    request.sourceName = QCoreApplication::translate("AddressBookImport", "Address Book");
    if (preview)
        *preview = std::move(result);
    return request;
}

} // namespace AddressBookImport
