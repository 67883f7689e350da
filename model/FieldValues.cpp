#include "model/FieldValues.h"

#include <algorithm>

qsizetype FieldValues::lowerBound(const QString& key) const
{
    const auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), key,
                                     [](const Entry& entry, const QString& k) { return entry.first < k; });
    return it - m_entries.cbegin();
}

QString FieldValues::value(const QString& key) const
{
    const qsizetype i = lowerBound(key);
    if (i < m_entries.size() && m_entries.at(i).first == key)
        return m_entries.at(i).second;
    return {};
}

bool FieldValues::contains(const QString& key) const
{
    const qsizetype i = lowerBound(key);
    return i < m_entries.size() && m_entries.at(i).first == key;
}

void FieldValues::insert(const QString& key, const QString& value)
{
    const qsizetype i = lowerBound(key);
    if (i < m_entries.size() && m_entries.at(i).first == key)
        m_entries[i].second = value;
    else
        m_entries.insert(i, Entry(key, value));
}

bool FieldValues::remove(const QString& key)
{
    const qsizetype i = lowerBound(key);
    if (i < m_entries.size() && m_entries.at(i).first == key) {
        m_entries.removeAt(i);
        return true;
    }
    return false;
}

QStringList FieldValues::values() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.second);
    return result;
}

void FieldValues::appendOrInsert(const QString& key, const QString& value)
{
    if (m_entries.isEmpty() || m_entries.constLast().first < key)
        m_entries.append(Entry(key, value));
    else
        insert(key, value);
}
