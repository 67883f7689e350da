/*
 * Keeps rows compactly. Each field's text is appended as UTF-8 to one byte buffer, m_fieldEnds
 * records where each field ends, and m_rowEnds records how many fields lie before each row's end.
 * appendField() calls closed by endRow() build a row, and append() does both for a whole row.
 * Reading slices the buffer between consecutive end offsets: row r spans fields fieldsBefore(r) to
 * fieldsBefore(r + 1), and field f spans bytes textBefore(f) to m_fieldEnds[f].
 */
#include "import/ImportRowList.h"

#include <algorithm>

#include <QStringEncoder>

using namespace Qt::StringLiterals;

ImportRowList::ImportRowList(std::initializer_list<ImportRow> rows)
{
    m_rowEnds.reserve(qsizetype(rows.size()));
    for (const ImportRow& row : rows)
        append(row);
}

ImportRowList::ImportRowList(const QList<ImportRow>& rows)
{
    m_rowEnds.reserve(rows.size());
    for (const ImportRow& row : rows)
        append(row);
}

void ImportRowList::reserve(qsizetype rows, qsizetype textBytes)
{
    m_rowEnds.reserve(rows);
    // Fields are cut to a short length, so a text of a few long fields holds far less than its
    // size: beyond a few million characters the list grows as it fills instead.
    constexpr qsizetype MaxReserved = qsizetype(16) * 1024 * 1024;
    // With the default of 0 no text room is reserved, and never more than 16 MiB is reserved up
    // front.
    if (textBytes > 0)
        m_text.reserve(std::min(textBytes, MaxReserved));
}

void ImportRowList::append(const ImportRow& row)
{
    for (const QString& value : row)
        appendField(value);
    endRow();
}

void ImportRowList::appendField(QStringView value)
{
    const qsizetype start = m_text.size();
    const qsizetype size = value.size();
    const char16_t* source = value.utf16();
    // Most fields are plain ASCII: narrowed in place, with no encoder run.
    qsizetype ascii = 0;
    // Counts the leading ASCII units; when all of them are ASCII, each UTF-16 unit is its own
    // UTF-8 byte.
    while (ascii < size && source[ascii] < 0x80)
        ++ascii;
    if (ascii == size) {
        m_text.resize(start + size);
        char* out = m_text.data() + start;
        for (qsizetype i = 0; i < size; ++i)
            out[i] = char(source[i]);
    } else {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // requiredSpace() is a worst-case bound, so the buffer is grown by that much and then cut
        // back to where the encoder stopped.
        m_text.resize(start + encoder.requiredSpace(size));
        const char* end = encoder.appendToBuffer(m_text.data() + start, value);
        m_text.resize(end - m_text.constData());
    }
    // An empty field adds no bytes and stores the previous end again, so it reads back with zero
    // length.
    m_fieldEnds.append(quint32(m_text.size()));
}

void ImportRowList::endRow()
{
    // An endRow() with no fields appended since the last row adds no row, so empty rows are never
    // stored.
    if (openFields() > 0)
        m_rowEnds.append(quint32(m_fieldEnds.size()));
}

ImportRow ImportRowList::at(qsizetype row) const
{
    ImportRow values;
    // Unchecked: row must be in range, and value() is the checked form. Example: rows {"a","bc"}
    // and {"d"} give text "abcd", field ends 1, 3, 4 and row ends 2, 3; row 1 spans field 2, bytes
    // 3 to 4.
    const qsizetype first = fieldsBefore(row);
    const qsizetype last = fieldsBefore(row + 1);
    values.reserve(last - first);
    for (qsizetype f = first; f < last; ++f) {
        const qsizetype begin = textBefore(f);
        values.append(QString::fromUtf8(m_text.constData() + begin, m_fieldEnds.at(f) - begin));
    }
    return values;
}

QByteArrayView ImportRowList::fieldUtf8(qsizetype row, qsizetype column) const
{
    if (column < 0 || column >= fieldCount(row))
        return {};
    const qsizetype f = fieldsBefore(row) + column;
    const qsizetype begin = textBefore(f);
    return QByteArrayView(m_text.constData() + begin, m_fieldEnds.at(f) - begin);
}

QString ImportRowList::field(qsizetype row, qsizetype column) const
{
    const QByteArrayView bytes = fieldUtf8(row, column);
    // An empty field and a column past the row's end both give the same non-null "".
    return bytes.isEmpty() ? u""_s : QString::fromUtf8(bytes);
}
