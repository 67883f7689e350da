/*
 * Keeps the entries in first-added order, with a hash from each case-folded address to its row so
 * lookups need no scan; add and remove keep the two in step.
 */
#include "model/SuppressionList.h"

#include <QSet>

const SuppressionEntry* SuppressionList::find(const QString& address) const
{
    const auto it = m_index.constFind(key(address));
    // The pointer is into m_entries and may dangle after the next add or remove.
    return it == m_index.cend() ? nullptr : &m_entries.at(*it);
}

void SuppressionList::add(SuppressionEntry entry)
{
    if (entry.address.isEmpty())
        return;
    const QString folded = key(entry.address);
    const auto it = m_index.constFind(folded);
    if (it != m_index.cend()) {
        m_entries[*it] = std::move(entry);
        return;
    }
    m_index.insert(folded, m_entries.size());
    m_entries.append(std::move(entry));
}

qsizetype SuppressionList::remove(const QStringList& addresses)
{
    // A set, so an address given twice or in two casings counts once: removing "A@x" and "a@X"
    // returns 1.
    QSet<QString> gone;
    for (const QString& address : addresses) {
        if (m_index.contains(key(address)))
            gone.insert(key(address));
    }
    if (gone.isEmpty())
        return 0;
    m_entries.removeIf([&](const SuppressionEntry& entry) { return gone.contains(key(entry.address)); });
    // Rows after each removed entry have shifted down, so every stored row number is recomputed.
    rebuildIndex();
    return gone.size();
}

void SuppressionList::rebuildIndex()
{
    m_index.clear();
    m_index.reserve(m_entries.size());
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        m_index.insert(key(m_entries.at(row).address), row);
}
