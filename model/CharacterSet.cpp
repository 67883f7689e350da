/*
 * Represents a set of code points as a flag covering Unicode letters, marks and numbers, plus a
 * sorted vector of explicit code points without duplicates. fromCharacters() builds that vector
 * from UTF-16 text. contains() tests the category flag first and then searches the vector.
 * united() merges two sets and keeps the vector sorted.
 */
#include "model/CharacterSet.h"

#include <QChar>

#include <algorithm>
#include <iterator>

CharacterSet CharacterSet::alphanumerics()
{
    CharacterSet set;
    set.m_alphanumerics = true;
    return set;
}

CharacterSet CharacterSet::fromCharacters(QStringView characters)
{
    CharacterSet set;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i);
        // A high surrogate followed by a low one becomes one code point, and the index skips the
        // pair; example: U+1F600 arrives as two units and is stored once as 0x1F600.
        if (c.isHighSurrogate() && i + 1 < characters.size() && characters.at(i + 1).isLowSurrogate())
            set.m_characters.append(QChar::surrogateToUcs4(c, characters.at(++i)));
        else if (!c.isSurrogate()) // a lone surrogate is no character
            set.m_characters.append(c.unicode());
    }
    // Sorting and dropping duplicates are what allow contains() to use binary_search and united()
    // to use set_union.
    std::sort(set.m_characters.begin(), set.m_characters.end());
    set.m_characters.erase(std::unique(set.m_characters.begin(), set.m_characters.end()), set.m_characters.end());
    return set;
}

CharacterSet CharacterSet::safePunctuation()
{
    return fromCharacters(u"^`.',~!@#$&*_-=+()[];:?/\\| ");
}

CharacterSet CharacterSet::safePunctuationWithBraces()
{
    return fromCharacters(u"^`.',~!@#$&*_-=+()[];:?/\\| {}");
}

bool CharacterSet::contains(char32_t codePoint) const
{
    if (m_alphanumerics) {
        switch (QChar::category(codePoint)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
            return true;
        default:
            break;
        }
    }
    return std::binary_search(m_characters.cbegin(), m_characters.cend(), codePoint);
}

bool CharacterSet::isEmpty() const
{
    return !m_alphanumerics && m_characters.isEmpty();
}

CharacterSet CharacterSet::united(const CharacterSet& other) const
{
    CharacterSet set;
    set.m_alphanumerics = m_alphanumerics || other.m_alphanumerics;
    set.m_characters.reserve(m_characters.size() + other.m_characters.size());
    // set_union takes two sorted ranges and produces a sorted range that holds each shared code
    // point once, so the result keeps the same ordering rule.
    std::set_union(m_characters.cbegin(), m_characters.cend(), other.m_characters.cbegin(), other.m_characters.cend(),
                   std::back_inserter(set.m_characters));
    return set;
}
