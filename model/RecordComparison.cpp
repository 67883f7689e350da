/*
 * Compares record texts ignoring case, and orders records by their enabled key; every result is
 * reduced to -1, 0 or +1. compareCaseInsensitive sends two Latin-1 views to a byte loop over a
 * case-folding table that is built once. Any other pair goes to Qt's own case-insensitive
 * comparison. latin1Of and isLatin1 only test which form a view holds, and latin1Of is called only
 * after isLatin1 has said yes.
 */
#include "model/RecordComparison.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace RecordComparison {

namespace {

// Two Latin-1 texts compared as Qt compares their UTF-16 forms: character by character, each
// case folded (Qt's own Latin-1 comparison lowers instead, which differs for the micro sign).
int compareLatin1CaseInsensitive(QLatin1StringView a, QLatin1StringView b)
{
    // Built once, on first use: the case-folded UTF-16 unit for each of the 256 Latin-1 bytes, so
    // the loop does one lookup per differing byte.
    static const std::array<char16_t, 256> folded = [] {
        std::array<char16_t, 256> table{};
        for (char32_t c = 0; c < 256; ++c)
            table[c] = char16_t(QChar::toCaseFolded(c));
        return table;
    }();
    const qsizetype common = std::min(a.size(), b.size());
    const auto* x = reinterpret_cast<const uchar*>(a.data());
    const auto* y = reinterpret_cast<const uchar*>(b.data());
    for (qsizetype i = 0; i < common; ++i) {
        // Identical bytes need no folding. 'A' and 'a' differ here but both fold to 'a', so the
        // loop goes on.
        if (x[i] == y[i])
            continue;
        const char16_t fx = folded[x[i]];
        const char16_t fy = folded[y[i]];
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    // The texts match up to the shorter length, so the shorter one sorts first: "ab" before "abc"
    // gives -1.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QLatin1StringView latin1Of(QAnyStringView view)
{
    return view.visit([](auto text) {
        if constexpr (std::is_same_v<decltype(text), QLatin1StringView>)
            return text;
        return QLatin1StringView();
    });
}

bool isLatin1(QAnyStringView view)
{
    return view.visit([](auto text) { return std::is_same_v<decltype(text), QLatin1StringView>; });
}

} // namespace

int compareCaseInsensitive(QAnyStringView a, QAnyStringView b)
{
    if (isLatin1(a) && isLatin1(b))
        return compareLatin1CaseInsensitive(latin1Of(a), latin1Of(b));
    const int c = QAnyStringView::compare(a, b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareEnabledKeys(int selfKey, int otherKey)
{
    if (selfKey == otherKey)
        return 0;
    // The sense is reversed: with self 1 and other 0 the result is -1, so self sorts first.
    return selfKey < otherKey ? 1 : -1;
}

} // namespace RecordComparison
