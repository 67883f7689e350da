/*
 * Presents the store's field definitions as a four-column table model for a ListTableView. Each
 * row is read straight from the store's customFields list. The constructor wires each field signal
 * of the DataProvider, and its document reset, to the matching RecordList notification, so
 * inserts, removals, replacements, reorders and resets reach the view. Toggling the check box and
 * sorting by a column both write back through the store.
 */
#include "app/FieldList.h"

#include "app/ListTableView.h"
#include "model/RecordOrder.h"
#include "model/StringUtilities.h"

#include <QColor>
#include <QFont>

#include <algorithm>

using namespace Qt::StringLiterals;

FieldList::FieldList(DataProvider& store, ListTableView* view, QObject* parent) : RecordList(store, view, parent)
{
    view->setObjectName(u"fieldTableView"_s);
    view->setModel(this); // here, once the rows can be counted
    view->setColumnWidth(0, 64);
    view->setColumnWidth(1, 200);
    view->setColumnWidth(2, 200);
    connect(&store, &DataProvider::fieldsAboutToBeInserted, this, &FieldList::rowsAboutToBeInserted);
    connect(&store, &DataProvider::fieldsInserted, this, &FieldList::rowsInserted);
    // A replaced field carries its row, which becomes a one-row change range: row 3 refreshes rows
    // 3 to 3.
    connect(&store, &DataProvider::fieldReplaced, this, [this](qsizetype row) { rowsChanged(row, row); });
    connect(&store, &DataProvider::fieldsAboutToBeRemoved, this, &FieldList::rowsAboutToBeRemoved);
    connect(&store, &DataProvider::fieldsRemoved, this, &FieldList::rowsRemoved);
    connect(&store, &DataProvider::fieldsAboutToBeReordered, this, &FieldList::rowsAboutToBeReordered);
    connect(&store, &DataProvider::fieldsReordered, this, &FieldList::rowsReordered);
    connect(&store, &DataProvider::documentAboutToBeReset, this, &FieldList::listAboutToBeReset);
    connect(&store, &DataProvider::documentReset, this, &FieldList::listReset);
}

qsizetype FieldList::count() const
{
    return store().customFields().size();
}

QString FieldList::rowSearchString(qsizetype row) const
{
    return store().customFields().at(row)->searchString();
}

QString FieldList::searchTitle() const
{
    return tr("Search text in the list of fields");
}

FieldPtr FieldList::selectedObject() const
{
    const int row = selectedIndex();
    // No selection (-1) or an index past the end, as after the list shrank, gives a null pointer.
    return row >= 0 && row < count() ? store().customFields().at(row) : nullptr;
}

qsizetype FieldList::indexOfRecord(const FieldPtr& field) const
{
    return field ? store().customFields().indexOf(field) : -1;
}

int FieldList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

bool FieldList::canToggle(qsizetype row) const
{
    // Only fields of TypeCustom can be switched; for any other type the check box stays fixed.
    return row >= 0 && row < count() && store().customFields().at(row)->type() == Field::TypeCustom;
}

QVariant FieldList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Field& field = *store().customFields().at(index.row());
    // Faded applies only to the default-value column of a field with no default. Such a cell shows
    // the placeholder, drops the bold and is drawn at 0.3 alpha.
    const bool faded = index.column() == 3 && field.defa().isEmpty();
    switch (role) {
    case Qt::CheckStateRole:
        return index.column() == 0 ? QVariant(field.enabled() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1:
            return field.name();
        case 2:
            return StringUtilities::stringAsMacroID(field.alias());
        case 3:
            return faded ? tr("(empty)") : field.defa();
        default:
            return {};
        }
    case Qt::FontRole: {
        QFont font;
        font.setBold(field.isBuiltIn() && !faded);
        return font;
    }
    case Qt::ForegroundRole: {
        const float alpha = faded ? 0.3f : 1.0f;
        // Disabled wins over type: a disabled group field is drawn grey, not in its type colour,
        // and every branch keeps the faded alpha.
        if (!field.enabled())
            return QColor::fromRgbF(0.5f, 0.5f, 0.5f, alpha);
        if (field.type() == Field::TypeGroup)
            return QColor::fromRgbF(0.063f, 0.2f, 0.82f, alpha);
        if (field.type() == Field::TypeRecipient)
            return QColor::fromRgbF(0.63f, 0.2f, 0.82f, alpha);
        return QColor::fromRgbF(0, 0, 0, alpha);
    }
    default:
        return {};
    }
}

QVariant FieldList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    const QStringList titles{tr("Enabled"), tr("Field"), tr("Macro"), tr("Default value")};
    // QList::value gives an empty string for a section outside 0 to 3.
    return titles.value(section);
}

void FieldList::toggleEnabled(qsizetype row)
{
    const FieldPtr field = store().customFields().at(row);
    // The flag is flipped on the shared object first, then the store gets the field with its row,
    // so the change goes through the store.
    field->setEnabled(!field->enabled());
    store().modifyField(field, row);
}

void FieldList::sortByColumn(int column)
{
    const QList<FieldPtr>& fields = store().customFields();
    static constexpr int (Field::*comparisons[])(const Field&)
        const = {&Field::compareEnabled, &Field::compareName, &Field::compareAlias, &Field::compareDefa};
    // The column picks a comparison member, clamped so that a value below 0 uses the enabled
    // column and a value above 3 uses the default value. The store receives a stable order, so
    // equal fields keep their relative positions.
    store().reorderFields(RecordOrder::stableOrder(fields, comparisons[std::clamp(column, 0, 3)]));
}
