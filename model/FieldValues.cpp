/*
 * Implements the key-sorted vector behind a recipient's custom field values. Every lookup is a
 * binary search through lowerBound over entries(), which reads the shared data without copying it.
 * Writes go through mutableEntries, which creates the data on the first write and detaches a
 * shared copy. insert and appendOrInsert keep the keys sorted with no duplicates.
 */
#include "model/FieldValues.h"

#include <algorithm>

const QList<FieldValues::Entry>& FieldValues::entries() const
{
    // A value with no data yet reads as this one empty list, so reading never allocates.
    static const QList<Entry> none;
    return m_data ? m_data->entries : none;
}

QList<FieldValues::Entry>& FieldValues::mutableEntries()
{
    if (!m_data)
        m_data = new Data;
    return m_data->entries; // detaches a shared copy
}

void FieldValues::reserve(qsizetype n)
{
    mutableEntries().reserve(n);
}

qsizetype FieldValues::lowerBound(const QString& key) const
{
    const QList<Entry>& list = entries();
    const auto it = std::lower_bound(list.cbegin(), list.cend(), key,
                                     [](const Entry& entry, const QString& k) { return entry.first < k; });
    return it - list.cbegin();
}

QString FieldValues::value(const QString& key) const
{
    const QList<Entry>& list = entries();
    const qsizetype i = lowerBound(key);
    if (i < list.size() && list.at(i).first == key)
        return list.at(i).second;
    return {};
}

bool FieldValues::contains(const QString& key) const
{
    const QList<Entry>& list = entries();
    const qsizetype i = lowerBound(key);
    return i < list.size() && list.at(i).first == key;
}

void FieldValues::insert(const QString& key, const QString& value)
{
    const qsizetype i = lowerBound(key);
    QList<Entry>& list = mutableEntries();
    // For example, with keys a and c, inserting b finds index 1 and no match, so it lands between
    // them; inserting c again replaces that value instead.
    if (i < list.size() && list.at(i).first == key)
        list[i].second = value;
    else
        list.insert(i, Entry(key, value));
}

bool FieldValues::remove(const QString& key)
{
    const qsizetype i = lowerBound(key);
    // The check runs on the shared data first, so removing a missing key never allocates or
    // detaches.
    if (i < entries().size() && entries().at(i).first == key) {
        mutableEntries().removeAt(i);
        return true;
    }
    return false;
}

QStringList FieldValues::values() const
{
    QStringList result;
    result.reserve(entries().size());
    for (const Entry& entry : entries())
        result.append(entry.second);
    return result;
}

void FieldValues::appendOrInsert(const QString& key, const QString& value)
{
    const QList<Entry>& list = entries();
    // Appends only when key sorts strictly after the last key; an equal or smaller key goes
    // through insert, so duplicates still replace.
    if (list.isEmpty() || list.constLast().first < key)
        mutableEntries().append(Entry(key, value));
    else
        insert(key, value);
}
