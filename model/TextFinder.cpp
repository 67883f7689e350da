/*
 * Answers case-insensitive "contains" queries for one fixed pattern. The constructor decides once
 * whether the pattern is pure ASCII and stores its lower-case bytes. containedIn then either scans
 * the text directly with asciiPatternIn or hands it to matcherFinds. The scan itself falls back to
 * matcherFinds as soon as it meets a unit at or above 0x80.
 */
#include "model/TextFinder.h"

#include <type_traits>

namespace {

// Folds only A to Z; any other unit, non-ASCII letters included, comes back unchanged.
inline char16_t lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
}

} // namespace

TextFinder::TextFinder(const QString& pattern) : m_pattern(pattern), m_matcher(pattern, Qt::CaseInsensitive)
{
    m_ascii = true;
    m_folded.reserve(pattern.size());
    for (const QChar c : pattern) {
        if (c.unicode() >= 0x80) {
            m_ascii = false;
            break;
        }
        // Stops at the first non-ASCII character; m_folded is then partial but never read, because
        // m_ascii is false.
        m_folded.append(char(lower(c.unicode())));
    }
}

bool TextFinder::matcherFinds(QAnyStringView text) const
{
    return text.visit([this](auto view) {
        // A UTF-16 view is searched as it is; any other view is first made into a QString for
        // QStringMatcher.
        if constexpr (std::is_same_v<decltype(view), QStringView>)
            return m_matcher.indexIn(view) >= 0;
        else
            return m_matcher.indexIn(view.toString()) >= 0;
    });
}

template <typename Unit> bool TextFinder::asciiPatternIn(const Unit* units, qsizetype size, QAnyStringView text) const
{
    const qsizetype n = m_folded.size();
    // quint8 keeps a byte from sign-extending. Example: pattern "Ab" gives "ab", with first 'a'
    // and firstUpper 'A'; in "xAB", i=1 matches, 'B' folds to rest[0] 'b', j reaches 2 and the
    // scan returns true.
    const char16_t first = char16_t(quint8(m_folded.at(0)));
    const char16_t firstUpper = first >= u'a' && first <= u'z' ? char16_t(first - 0x20) : first;
    const char* rest = m_folded.constData() + 1;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = char16_t(units[i]);
        if (c >= 0x80) {
            // Some letters outside ASCII fold to ASCII ones (the Kelvin sign to "k"): let the
            // full matcher decide for this text.
            return matcherFinds(text);
        }
        // i + n <= size keeps every units[i + j] inside the text.
        if ((c == first || c == firstUpper) && i + n <= size) {
            qsizetype j = 1;
            while (j < n && char16_t(units[i + j]) < 0x80 &&
                   lower(char16_t(units[i + j])) == char16_t(quint8(rest[j - 1])))
                ++j;
            if (j == n)
                return true;
        }
    }
    return false;
}

bool TextFinder::containedIn(QAnyStringView text) const
{
    if (!m_ascii)
        return matcherFinds(text);
    // An empty pattern is in every text, and returning here keeps asciiPatternIn from reading
    // m_folded.at(0).
    if (m_folded.isEmpty())
        return true;
    return text.visit([this, text](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView>)
            return asciiPatternIn(view.utf16(), view.size(), text);
        else if constexpr (std::is_same_v<View, QLatin1StringView>)
            return asciiPatternIn(reinterpret_cast<const uchar*>(view.data()), view.size(), text);
        else
            return containedIn(view.toString());
    });
}
