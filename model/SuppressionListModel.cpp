#include "model/SuppressionListModel.h"

#include "model/DataProvider.h"

#include <QLocale>

SuppressionListModel::SuppressionListModel(DataProvider& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document)
{
    // The list changes seldom and in one piece (an import's additions, a removal), and a dialog
    // shows a few hundred rows at most at a time: reading it again whole is simplest and right.
    const auto reset = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&m_document, &DataProvider::suppressionsChanged, this, reset);
    connect(&m_document, &DataProvider::documentAboutToBeReset, this, &SuppressionListModel::beginResetModel);
    connect(&m_document, &DataProvider::documentReset, this, &SuppressionListModel::endResetModel);
}

int SuppressionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_document.suppressions().size());
}

int SuppressionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SuppressionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SuppressionEntry& entry = m_document.suppressions().entries().at(index.row());
    if (role == Qt::UserRole && index.column() == DateColumn)
        return entry.date;
    if (role != Qt::DisplayRole && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case AddressColumn:
        return entry.address;
    case DateColumn:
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
    const QList<SuppressionEntry>& entries = m_document.suppressions().entries();
    return row >= 0 && row < entries.size() ? entries.at(row).address : QString();
}

qsizetype SuppressionListModel::remove(const QList<int>& rows)
{
    QStringList addresses;
    for (const int row : rows) {
        const QString address = addressAt(row);
        if (!address.isEmpty())
            addresses.append(address);
    }
    return m_document.liftSuppressions(addresses);
}
