/*
 * Shows the document's suppression list as a table of address, date and reason. The model holds
 * its own copy of the entries in m_rows, and on each suppressionsChanged signal, follow brings
 * that copy in line with the document's list through row removals, in-place updates and appends
 * rather than a full reset. A document reset is bracketed by beginResetModel and endResetModel,
 * with the copy taken between them.
 */
#include "model/SuppressionListModel.h"

#include "model/DataProvider.h"

#include <QLocale>
#include <QSet>

SuppressionListModel::SuppressionListModel(DataProvider& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_rows(document.suppressions().entries())
{
    connect(&m_document, &DataProvider::suppressionsChanged, this, &SuppressionListModel::follow);
    connect(&m_document, &DataProvider::documentAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&m_document, &DataProvider::documentReset, this, [this] {
        m_rows = m_document.suppressions().entries();
        endResetModel();
    });
}

void SuppressionListModel::follow()
{
    // The list keeps the order in which addresses came: removals leave the others in order, an
    // address listed again is updated in its place, and new ones are appended. So the rows still
    // listed are a prefix of the new list once the removed ones are gone.
    const QList<SuppressionEntry>& current = m_document.suppressions().entries();
    QSet<QString> listed;
    listed.reserve(current.size());
    for (const SuppressionEntry& entry : current)
        listed.insert(SuppressionList::key(entry.address));
    // Walks from the end so that removing a run never shifts rows not yet visited, and each run of
    // unlisted rows goes in one call. Example: rows a,b,c,d against the list a,c,d',e remove b
    // alone, leaving a,c,d.
    for (qsizetype last = m_rows.size() - 1; last >= 0;) {
        if (listed.contains(SuppressionList::key(m_rows.at(last).address))) {
            --last;
            continue;
        }
        qsizetype first = last;
        while (first > 0 && !listed.contains(SuppressionList::key(m_rows.at(first - 1).address)))
            --first;
        beginRemoveRows({}, int(first), int(last));
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
    // Continuing the example, row 2 holds d while the list holds d', so that row is replaced and
    // dataChanged covers all its columns.
    for (qsizetype row = 0; row < m_rows.size() && row < current.size(); ++row) {
        const SuppressionEntry& now = current.at(row);
        SuppressionEntry& shown = m_rows[row];
        if (shown.address != now.address || shown.date != now.date || shown.reason != now.reason) {
            shown = now;
            Q_EMIT dataChanged(index(int(row), 0), index(int(row), ColumnCount - 1));
        }
    }
    // Anything past the kept prefix is new, here e as row 3; copying the whole list is right
    // because the prefix already matches.
    if (current.size() > m_rows.size()) {
        beginInsertRows({}, int(m_rows.size()), int(current.size() - 1));
        m_rows = current;
        endInsertRows();
    }
}

int SuppressionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SuppressionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SuppressionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SuppressionEntry& entry = m_rows.at(index.row());
    // UserRole on the date column gives the QDateTime itself rather than text; for other columns
    // it returns the same as DisplayRole.
    if (role == Qt::UserRole && index.column() == DateColumn)
        return entry.date;
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case AddressColumn:
        return entry.address;
    case DateColumn:
        // An entry without a readable date shows an empty cell.
        return entry.date.isValid() ? QLocale().toString(entry.date.toLocalTime(), QLocale::ShortFormat) : QString();
    case ReasonColumn:
        return SuppressionEntry::reasonText(entry.reason);
    default:
        return {};
    }
}

QVariant SuppressionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case AddressColumn:
        return tr("Address");
    case DateColumn:
        return tr("Date");
    case ReasonColumn:
        return tr("Reason");
    default:
        return {};
    }
}

QString SuppressionListModel::addressAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).address : QString();
}

qsizetype SuppressionListModel::remove(const QList<int>& rows)
{
    // A row out of range gives an empty address and is skipped, so a stale row number is dropped
    // instead of being passed on.
    QStringList addresses;
    for (const int row : rows) {
        const QString address = addressAt(row);
        if (!address.isEmpty())
            addresses.append(address);
    }
    return m_document.liftSuppressions(addresses);
}
