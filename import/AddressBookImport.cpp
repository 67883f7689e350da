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
    for (const FieldPtr& field : document.customFields()) {
        if (field && !field->isBuiltIn())
            userFields.append(field);
    }
    request.mapping.build(int(result.columnTitles.size()), userFields);
    request.routing = result.routing;
    request.routing.newGroupAddress = settings.newGroupAddress;
    request.routing.newGroupName = settings.newGroupName;
    request.sourceName = QCoreApplication::translate("AddressBookImport", "Address Book");
    if (preview)
        *preview = std::move(result);
    return request;
}

} // namespace AddressBookImport
