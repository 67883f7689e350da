/*
 * Builds the preview's positions and lets the user rearrange them. build must run first. The move
 * and set calls only change which row field a position shows. fieldAtColumn and groupAt read row
 * values through those identifiers and give "" for anything out of range.
 */
#include "import/ColumnMapping.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

void ColumnMapping::build(int widestRow, const QList<FieldPtr>& fields)
{
    m_columns.clear();
    m_identifiersForFields.clear();
    m_groupIdentifier = -1;
    // Only custom fields get a position; null entries and fields of other types are skipped.
    QList<FieldPtr> userFields;
    for (const FieldPtr& field : fields) {
        if (field && field->type() == Field::TypeCustom)
            userFields.append(field);
    }
    // Each position starts out showing row field p. With widestRow 5 and two custom fields the
    // positions are email, name, the two fields, then one ignore column at 4. Custom fields always
    // get positions, even past widestRow, and ignore columns add nothing to
    // m_identifiersForFields.
    for (int p = 0;; ++p) {
        if (p == 0) {
            m_columns.append({emailTitle(), p});
            m_identifiersForFields.append(u""_s);
        } else if (p == 1) {
            m_columns.append({nameTitle(), p});
            m_identifiersForFields.append(u""_s);
        } else if (p - 2 < userFields.size()) {
            const FieldPtr& field = userFields.at(p - 2);
            m_columns.append({field->name(), p});
            m_identifiersForFields.append(field->uid().isNull() ? u""_s : field->uid());
        } else if (p < widestRow) {
            m_columns.append({ignoreTitle(), p});
        } else {
            break;
        }
    }
}

QString ColumnMapping::fieldAtColumn(int position, const ImportRow& row) const
{
    if (position < 0 || position >= m_columns.size())
        return u""_s;
    const int identifier = m_columns.at(position).identifier;
    // An identifier of -1, an index past the row's end or a null field all read as "", so rows
    // shorter than the widest one still work.
    if (identifier < 0 || identifier >= row.size() || row.at(identifier).isNull())
        return u""_s;
    return row.at(identifier);
}

QString ColumnMapping::groupAt(const ImportRow& row) const
{
    if (m_groupIdentifier < 0 || m_groupIdentifier >= row.size() || row.at(m_groupIdentifier).isNull())
        return u""_s;
    return row.at(m_groupIdentifier);
}

QString ColumnMapping::groupAt(const ImportRowList& rows, qsizetype row) const
{
    return m_groupIdentifier < 0 ? u""_s : rows.field(row, m_groupIdentifier);
}

QString ColumnMapping::fieldAtColumn(int position, const ImportRowList& rows, qsizetype row) const
{
    if (position < 0 || position >= m_columns.size())
        return u""_s;
    return rows.field(row, m_columns.at(position).identifier);
}

int ColumnMapping::emailCell() const
{
    // With no columns yet, row field 0 is taken as the address.
    return m_columns.isEmpty() ? 0 : m_columns.first().identifier;
}

bool ColumnMapping::canMoveLeft(int position) const
{
    return position > 0 && position < m_columns.size();
}

bool ColumnMapping::canMoveRight(int position) const
{
    return position >= 0 && position + 1 < m_columns.size();
}

bool ColumnMapping::moveLeft(int position)
{
    if (!canMoveLeft(position))
        return false;
    // Only identifiers swap and titles stay put, so the data moves under fixed headings.
    std::swap(m_columns[position].identifier, m_columns[position - 1].identifier);
    return true;
}

bool ColumnMapping::moveRight(int position)
{
    if (!canMoveRight(position))
        return false;
    std::swap(m_columns[position].identifier, m_columns[position + 1].identifier);
    return true;
}

void ColumnMapping::setIdentifier(int position, int identifier)
{
    // A position out of range is ignored without notice.
    if (position >= 0 && position < m_columns.size())
        m_columns[position].identifier = identifier;
}

QString ColumnMapping::emailTitle()
{
    return QCoreApplication::translate("ColumnMapping", "Email address");
}

QString ColumnMapping::nameTitle()
{
    return QCoreApplication::translate("ColumnMapping", "Recipient name");
}

QString ColumnMapping::ignoreTitle()
{
    return QCoreApplication::translate("ColumnMapping", "(Ignore field)");
}

QString ColumnMapping::groupTitle()
{
    return QCoreApplication::translate("ColumnMapping", "Group");
}
