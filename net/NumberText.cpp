/*
 * Reads numbers from settings text the same way everywhere: a signed leading integer clamped to
 * the range of int, and a port given as digits only, with -1 for invalid text and a fixed large
 * value for overlong text.
 */
#include "net/NumberText.h"

#include <algorithm>
#include <climits>

namespace NumberText {

int leadingInt(const QString& text, int fallback)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    const qsizetype start = i;
    qlonglong value = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        // Capping at 2^31 keeps the sum from overflowing while still letting "-2147483648" reach
        // INT_MIN. "99999999999" stops at 2147483648 and is then clamped to INT_MAX.
        value = std::min<qlonglong>(value * 10 + (t[i].unicode() - u'0'), 1LL << 31);
        ++i;
    }
    // A sign with no digits after it, such as "-", also gives the fallback.
    if (i == start)
        return fallback;
    value = negative ? -value : value;
    return int(std::clamp<qlonglong>(value, INT_MIN, INT_MAX));
}

qlonglong portNumber(const QString& digits)
{
    if (digits.isEmpty())
        return -1;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
    }
    // Longer than any port: no need to read it to know it is too large.
    return digits.size() > 6 ? 1'000'000 : digits.toLongLong();
}

} // namespace NumberText
