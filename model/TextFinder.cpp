#include "model/TextFinder.h"

namespace {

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
        m_folded.append(char(lower(c.unicode())));
    }
}

bool TextFinder::containedIn(QStringView text) const
{
    if (!m_ascii)
        return m_matcher.indexIn(text) >= 0;
    const qsizetype n = m_folded.size();
    if (n == 0)
        return true;
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    const char16_t first = char16_t(quint8(m_folded.at(0)));
    const char16_t firstUpper = first >= u'a' && first <= u'z' ? char16_t(first - 0x20) : first;
    const char* rest = m_folded.constData() + 1;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x80) {
            // Some letters outside ASCII fold to ASCII ones (the Kelvin sign to "k"): let the
            // full matcher decide for this text.
            return m_matcher.indexIn(text) >= 0;
        }
        if ((c == first || c == firstUpper) && i + n <= size) {
            qsizetype j = 1;
            while (j < n && units[i + j] < 0x80 && lower(units[i + j]) == char16_t(quint8(rest[j - 1])))
                ++j;
            if (j == n)
                return true;
        }
    }
    return false;
}
