#pragma once

#include "model/SuppressionEntry.h"

#include <QAbstractTableModel>
#include <QList>

class DataProvider;

// The document's suppression list as a table: address, date (local time), reason. It follows the
// store's changes by rows (removed rows, rows updated in place, rows appended), so a view keeps
// its selection and scroll position; removing goes through the store too.
class SuppressionListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { AddressColumn, DateColumn, ReasonColumn, ColumnCount };

    explicit SuppressionListModel(DataProvider& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the texts shown; Qt::UserRole: the value to sort by (the date as a QDateTime).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString addressAt(int row) const;
    // Takes the addresses of these rows off the list (one change of the document); how many went.
    qsizetype remove(const QList<int>& rows);

private:
    // Brings m_rows to the store's list, announcing each step.
    void follow();

    DataProvider& m_document;
    // The rows as the views last heard of them; the store's list has changed already when it says so.
    QList<SuppressionEntry> m_rows;
};
