#pragma once

#include <QList>
#include <QSharedData>
#include <QString>

#include <utility>

// A recipient's values for the custom fields, keyed by the field definition's uid.
//
// Kept as a small vector sorted by key: a recipient has a handful of values, so a binary search
// over a contiguous array beats a hash table in time and memory, and the fixed order makes a
// saved document byte-for-byte reproducible (a hash table's order changes from run to run).
class FieldValues
{
public:
    using Entry = std::pair<QString, QString>; // key, value

    FieldValues() = default;

    qsizetype size() const { return entries().size(); }
    bool isEmpty() const { return entries().isEmpty(); }

    // The value under key, or a null string when there is none.
    QString value(const QString& key) const;
    bool contains(const QString& key) const;
    // Inserts or replaces; a later value for the same key replaces the earlier one.
    void insert(const QString& key, const QString& value);
    bool remove(const QString& key);

    // Entries in key order.
    const QList<Entry>& entries() const;
    QStringList values() const;

    // Appends when the key sorts after the last one (the common case when reading a file this
    // program wrote); otherwise falls back to insert().
    void appendOrInsert(const QString& key, const QString& value);
    void reserve(qsizetype n);

    bool operator==(const FieldValues& other) const { return entries() == other.entries(); }

private:
    // One pointer wide and shared on copy: every recipient of a large document carries one of
    // these, most of them never changed after loading.
    struct Data : QSharedData
    {
        QList<Entry> entries;
    };

    qsizetype lowerBound(const QString& key) const;
    QList<Entry>& mutableEntries();

    QSharedDataPointer<Data> m_data;
};
