#pragma once

#include "import/ColumnMapping.h"
#include "import/DelimitedTextParser.h"

#include <QAbstractTableModel>

// The preview table's data: the row store and its column mapping, as a table model the import
// wizard shows. Cells are read only; headers are the mapping's titles.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ImportPreviewModel(QObject* parent = nullptr);

    // Replaces the rows and rebuilds the columns for them.
    void setRows(ImportRowList rows, int widestRow, const QList<FieldPtr>& fields);
    void setParsedText(ParsedText parsed, const QList<FieldPtr>& fields);
    const ImportRowList& rows() const { return m_rows; }
    const ColumnMapping& mapping() const { return m_mapping; }
    ColumnMapping& mapping() { return m_mapping; }

    bool moveLeft(int position);
    bool moveRight(int position);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ImportRowList m_rows;
    ColumnMapping m_mapping;
};
