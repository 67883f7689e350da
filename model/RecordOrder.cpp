#include "model/RecordOrder.h"

#include <cstring>
#include <type_traits>

namespace RecordOrder {

namespace {

// One recipient's sort key. Texts of plain ASCII (nearly every address and most names) are
// folded to lower case into one shared byte buffer, so that comparing two keys is a comparison
// of their first sixteen bytes held in the entry and, only when those are equal, a memcmp of
// the rest: no allocation per recipient and few visits to the recipients themselves. Byte order of
// ASCII folded to lower case is the order of the case-insensitive comparison. Any other text
// is compared by the record's own comparison.
struct Entry
{
    quint64 prefix;  // the first eight folded bytes, big-endian, zero-padded
    quint64 prefix2; // the next eight
    quint32 offset;  // into the buffer
    quint32 length;  // folded bytes; UINT32_MAX: not ASCII, compare the records
    quint32 row;
};

constexpr quint32 NotAscii = UINT32_MAX;

// Appends the text folded to lower case; false (part of it appended) when it is not ASCII.
template <typename Unit> bool appendFoldedAscii(const Unit* units, qsizetype size, std::vector<char>& buffer)
{
    for (qsizetype i = 0; i < size; ++i) {
        auto c = char16_t(units[i]);
        if (c >= 0x80)
            return false;
        if (c >= u'A' && c <= u'Z')
            c += 0x20;
        buffer.push_back(char(c));
    }
    return true;
}

bool appendFoldedAscii(QLatin1StringView view, std::vector<char>& buffer)
{
    return appendFoldedAscii(reinterpret_cast<const uchar*>(view.data()), view.size(), buffer);
}

bool appendFoldedAscii(QStringView view, std::vector<char>& buffer)
{
    return appendFoldedAscii(view.utf16(), view.size(), buffer);
}

// Recipients hold Latin-1 or UTF-16 texts only.
template <typename Other> bool appendFoldedAscii(Other, std::vector<char>&)
{
    return false;
}

} // namespace

QList<qsizetype> recipientsBy(const RecipientList& list, RecipientText text)
{
    const auto textOf = [text](const Recipient& recipient) {
        return text == RecipientText::Address ? recipient.addressView() : recipient.nameView();
    };
    std::vector<Entry> entries(size_t(list.size()));
    std::vector<char> buffer;
    buffer.reserve(size_t(list.size()) * 24);
    constexpr qsizetype ahead = 32;
    for (qsizetype row = 0; row < list.size(); ++row) {
        // The recipients lie all over the heap once a list was sorted: ask for the ones ahead
        // while folding this one.
        if (row + ahead < list.size())
            __builtin_prefetch(list.at(row + ahead).get());
        const QAnyStringView value = textOf(*list.at(row));
        Entry& entry = entries[size_t(row)];
        entry.row = quint32(row);
        entry.offset = quint32(buffer.size());
        const qsizetype size = value.size();
        const bool ascii = value.visit([&buffer](auto view) { return appendFoldedAscii(view, buffer); });
        if (!ascii) {
            buffer.resize(entry.offset);
            entry.length = NotAscii;
            entry.prefix = entry.prefix2 = 0;
            continue;
        }
        entry.length = quint32(size);
        quint64 prefix = 0, prefix2 = 0;
        for (qsizetype i = 0; i < 8; ++i)
            prefix = (prefix << 8) | (i < size ? quint8(buffer[entry.offset + size_t(i)]) : 0);
        for (qsizetype i = 8; i < 16; ++i)
            prefix2 = (prefix2 << 8) | (i < size ? quint8(buffer[entry.offset + size_t(i)]) : 0);
        entry.prefix = prefix;
        entry.prefix2 = prefix2;
    }

    const char* bytes = buffer.data();
    const auto less = [&](const Entry& a, const Entry& b) {
        int order = 0;
        if (a.length != NotAscii && b.length != NotAscii) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            if (a.prefix2 != b.prefix2)
                return a.prefix2 < b.prefix2;
            const quint32 common = std::min(a.length, b.length);
            if (common > 16)
                order = std::memcmp(bytes + a.offset + 16, bytes + b.offset + 16, common - 16);
            if (order == 0)
                order = a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
        } else {
            const Recipient& x = *list.at(a.row);
            const Recipient& y = *list.at(b.row);
            order = text == RecipientText::Address ? x.compareAddress(y) : x.compareName(y);
        }
        return order != 0 ? order < 0 : a.row < b.row;
    };
    std::sort(entries.begin(), entries.end(), less);

    QList<qsizetype> order;
    order.reserve(list.size());
    for (const Entry& entry : entries)
        order.append(entry.row);
    return order;
}

} // namespace RecordOrder
