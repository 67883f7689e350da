#pragma once

#include "model/SuppressionEntry.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The document's suppression list: addresses that unsubscribed or were removed by request, or
// bounced, each once, with the date and the reason. Imports skip them unless asked not to.
//
// Addresses are compared ignoring case (full case folding), as the import merge compares them.
// The list keeps the order in which addresses were first added; adding one that is there
// already gives it the new date and reason in its old place.
class SuppressionList
{
public:
    const QList<SuppressionEntry>& entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    bool contains(const QString& address) const { return m_index.contains(key(address)); }
    // The entry for address, or null.
    const SuppressionEntry* find(const QString& address) const;

    // Adds the entry, or updates the one for its address. An entry without an address is ignored.
    void add(SuppressionEntry entry);
    // Removes the entries of these addresses; returns how many there were.
    qsizetype remove(const QStringList& addresses);

    // The form addresses are compared in.
    static QString key(const QString& address) { return address.toCaseFolded(); }

private:
    void rebuildIndex();

    QList<SuppressionEntry> m_entries;
    QHash<QString, qsizetype> m_index; // key(address) -> row in m_entries
};
