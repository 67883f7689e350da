#pragma once

#include "model/Group.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// Finds addresses in a group's recipient list, sorted by address ignoring case, as of the moment
// the index was built. For each first character (ASCII capitals folded) the index knows the first
// position and the count of recipients beginning with it; an address is found only within that
// range of its own first character. Recipients appended after the build are not found.
//
// A hash over the lower-cased addresses of the indexed positions answers each search in constant
// time, also when every address shares one first character; the range check keeps the answers
// those of the per-character tables. Addresses that are empty or begin outside ASCII have no
// range of their own: searching for one finds nothing, and the tables are never indexed with it.
class RecipientIndex
{
public:
    void build(const RecipientList& recipients);
    // The same over any sorted list: addressAt(k) is the address at position k.
    void build(qsizetype count, const std::function<QString(qsizetype)>& addressAt);
    // Position of the first recipient in the address's range whose address equals it ignoring
    // case, or -1.
    qsizetype find(const QString& address) const;

    uint32_t firstPosition(char c) const { return m_indexes[uint8_t(c) & 0x7F]; }
    uint32_t count(char c) const { return m_counts[uint8_t(c) & 0x7F]; }

    // The folded first character, or -1 when the address has none in the tables' reach.
    static int slot(const QString& address);

private:
    std::array<uint32_t, 128> m_indexes{};
    std::array<uint32_t, 128> m_counts{};
    // Folded address -> indexed positions holding it, in ascending order (almost always one).
    QHash<QString, QList<qsizetype>> m_positions;
};
