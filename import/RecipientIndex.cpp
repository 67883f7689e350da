#include "import/RecipientIndex.h"

int RecipientIndex::slot(const QString& address)
{
    if (address.isEmpty())
        return -1;
    char16_t c = address.front().unicode();
    if (c >= 128)
        return -1;
    if (c >= u'A' && c <= u'Z')
        c = char16_t(c + 32);
    return int(c);
}

void RecipientIndex::build(const RecipientList& recipients)
{
    build(recipients.size(), [&](qsizetype k) { return recipients.at(k)->address(); });
}

void RecipientIndex::build(qsizetype count, const std::function<QString(qsizetype)>& addressAt)
{
    m_indexes.fill(0);
    m_counts.fill(0);
    m_positions.clear();
    m_positions.reserve(count);
    for (qsizetype k = 0; k < count; ++k) {
        const QString address = addressAt(k);
        // Every address goes into the hash, so that a range that (by the sort's rules) holds an
        // address beginning outside ASCII still finds it, as a walk over the range would.
        if (!address.isEmpty())
            m_positions[address.toCaseFolded()].append(k);
        const int c = slot(address);
        if (c < 0)
            continue;
        if (m_counts[c] == 0)
            m_indexes[c] = uint32_t(k);
        ++m_counts[c];
    }
}

qsizetype RecipientIndex::find(const QString& address) const
{
    const int c = slot(address);
    if (c < 0 || m_counts[c] == 0)
        return -1;
    const auto found = m_positions.constFind(address.toCaseFolded());
    if (found == m_positions.constEnd())
        return -1;
    const qsizetype first = m_indexes[c];
    const qsizetype last = first + m_counts[c];
    for (const qsizetype position : *found) {
        if (position >= first && position < last)
            return position;
    }
    return -1;
}
