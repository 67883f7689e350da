#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <iterator>

// One row of an import source: its fields in order.
using ImportRow = QStringList;

// The import row store: rows of fields in order. A delimited file of a few hundred megabytes
// becomes one, so the rows are kept compactly: the text of every field lies in one UTF-8
// buffer, each field is its end offset there and each row the count of fields up to its end.
// A row then costs about its text plus four bytes a field, where a list of string lists cost
// several times the file (a list block per row, a heap block per field). Rows read back as
// ImportRow values; the merge reads one field at a time. A null field reads back as "".
class ImportRowList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ImportRow;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ImportRow;

        const_iterator() = default;
        const_iterator(const ImportRowList* list, qsizetype row) : m_list(list), m_row(row) {}
        ImportRow operator*() const { return m_list->at(m_row); }
        const_iterator& operator++()
        {
            ++m_row;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_row;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_row == other.m_row; }

    private:
        const ImportRowList* m_list = nullptr;
        qsizetype m_row = 0;
    };
    using iterator = const_iterator;
    using value_type = ImportRow;

    ImportRowList() = default;
    ImportRowList(std::initializer_list<ImportRow> rows);
    // Rows gathered as a list (small sources: requests, tests) convert without ceremony.
    ImportRowList(const QList<ImportRow>& rows);

    qsizetype size() const { return m_rowEnds.size(); }
    bool isEmpty() const { return m_rowEnds.isEmpty(); }
    // Room for rows and for bytes of field text; a parse that knows its source's size asks once
    // instead of regrowing the buffers.
    void reserve(qsizetype rows, qsizetype textBytes = 0);

    void append(const ImportRow& row);
    // Builds a row field by field: endRow() closes the row of the fields appended since the
    // last row (none: no row).
    void appendField(QStringView value);
    void endRow();
    // Fields appended since the last row was closed.
    qsizetype openFields() const { return m_fieldEnds.size() - fieldsBefore(m_rowEnds.size()); }

    ImportRow at(qsizetype row) const;
    ImportRow first() const { return at(0); }
    ImportRow last() const { return at(size() - 1); }
    // The row, or an empty one when there is no such row.
    ImportRow value(qsizetype row) const { return row >= 0 && row < size() ? at(row) : ImportRow(); }
    qsizetype fieldCount(qsizetype row) const { return fieldsBefore(row + 1) - fieldsBefore(row); }
    // The field's text; "" past the row's end.
    QString field(qsizetype row, qsizetype column) const;
    // The field's UTF-8 bytes, valid until the list changes; empty past the row's end.
    QByteArrayView fieldUtf8(qsizetype row, qsizetype column) const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    friend bool operator==(const ImportRowList& a, const ImportRowList& b)
    {
        return a.m_rowEnds == b.m_rowEnds && a.m_fieldEnds == b.m_fieldEnds && a.m_text == b.m_text;
    }

private:
    qsizetype fieldsBefore(qsizetype row) const { return row == 0 ? 0 : m_rowEnds.at(row - 1); }
    qsizetype textBefore(qsizetype field) const { return field == 0 ? 0 : m_fieldEnds.at(field - 1); }

    QByteArray m_text;
    // Offsets fit in 32 bits: import sources are limited to 256 MB, at most 768 MB as UTF-8.
    QList<quint32> m_fieldEnds;
    QList<quint32> m_rowEnds;
};
