/*
 * Table model showing import rows through a column mapping that can rearrange columns before the
 * import. setRows() or setParsedText() replaces the rows and rebuilds the mapping inside a model
 * reset, and moveLeft()/moveRight() shift a column and report the two affected columns as changed.
 */
#include "import/ImportPreviewModel.h"

ImportPreviewModel::ImportPreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void ImportPreviewModel::setRows(ImportRowList rows, int widestRow, const QList<FieldPtr>& fields)
{
    // The reset brackets both the row swap and the mapping rebuild, so views never read new rows
    // through an old mapping.
    beginResetModel();
    m_rows = std::move(rows);
    m_mapping.build(widestRow, fields);
    endResetModel();
}

void ImportPreviewModel::setParsedText(ParsedText parsed, const QList<FieldPtr>& fields)
{
    setRows(std::move(parsed.rows), parsed.widestRow, fields);
}

bool ImportPreviewModel::moveLeft(int position)
{
    if (!m_mapping.moveLeft(position))
        return false;
    // Only the two swapped columns, position - 1 and position, across all rows are reported.
    Q_EMIT dataChanged(index(0, position - 1), index(rowCount() - 1, position));
    return true;
}

bool ImportPreviewModel::moveRight(int position)
{
    if (!m_mapping.moveRight(position))
        return false;
    Q_EMIT dataChanged(index(0, position), index(rowCount() - 1, position + 1));
    return true;
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no child rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_mapping.columnCount();
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    // Only display text is provided; other roles and rows past the end return an empty value.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_rows.size())
        return {};
    return m_mapping.fieldAtColumn(index.column(), m_rows, index.row());
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the mapping fall back to the base implementation.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_mapping.columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_mapping.columns().at(section).title;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
