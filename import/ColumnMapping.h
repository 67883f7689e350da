#pragma once

#include "import/ImportRows.h"
#include "model/Field.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the preview's columns line up the fields of each row with the recipient's properties.
// Position 0 is "Email address", position 1 "Recipient name", then one position per custom
// field (by the document's field order), then "(Ignore field)" positions up to the widest row.
// Each position carries an identifier: the index of the row field it shows. Moving data swaps
// identifiers between neighbouring positions; the titles stay where they are.
//
// Besides the positions, one row field may name the recipient group each row goes to (the group
// column); it is none until set, and build() forgets it.
class ColumnMapping
{
public:
    struct Column
    {
        QString title;
        int identifier = -1; // -1: shows nothing
    };

    // Rebuilds the columns for rows of up to widestRow fields.
    void build(int widestRow, const QList<FieldPtr>& fields);

    const QList<Column>& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    // Per mapped position: "" for the two fixed ones, then each custom field's uid.
    const QStringList& identifiersForFields() const { return m_identifiersForFields; }

    // The row's field at the identifier of the column at position, or "".
    QString fieldAtColumn(int position, const ImportRow& row) const;
    // The same for row index row of a row store, without reading the whole row.
    QString fieldAtColumn(int position, const ImportRowList& rows, qsizetype row) const;
    // The row index of the address field (the identifier at position 0).
    int emailCell() const;

    bool canMoveLeft(int position) const;
    bool canMoveRight(int position) const;
    // Swap the identifier at position with its neighbour; false when there is none.
    bool moveLeft(int position);
    bool moveRight(int position);
    // Points position at row field identifier (-1 for nothing).
    void setIdentifier(int position, int identifier);

    // The row field that names each row's group; -1 for none.
    int groupIdentifier() const { return m_groupIdentifier; }
    void setGroupIdentifier(int identifier) { m_groupIdentifier = identifier < 0 ? -1 : identifier; }
    // The row's group column as written (not yet a group name), or "" when there is none.
    QString groupAt(const ImportRow& row) const;
    QString groupAt(const ImportRowList& rows, qsizetype row) const;

    static QString emailTitle();
    static QString nameTitle();
    static QString ignoreTitle();
    static QString groupTitle();

private:
    QList<Column> m_columns;
    QStringList m_identifiersForFields;
    int m_groupIdentifier = -1;
};
