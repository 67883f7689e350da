#pragma once

#include <QList>
#include <QStringView>

// A set of characters that an input field allows: the letters, marks and digits of every script
// (Unicode general categories L, M and N), a list of single characters, or the union of both.
// Membership is by code point, so a letter outside the BMP (written as a surrogate pair) counts
// as the one letter it is; a lone surrogate belongs to no set.
class CharacterSet
{
public:
    CharacterSet() = default; // empty

    static CharacterSet alphanumerics();
    static CharacterSet fromCharacters(QStringView characters);
    // The 27 punctuation characters that are safe in names and values (no quotation mark, percent
    // sign or angle brackets), and the same with the curly brackets that a macro needs.
    static CharacterSet safePunctuation();
    static CharacterSet safePunctuationWithBraces();

    bool contains(char32_t codePoint) const;
    bool isEmpty() const;
    CharacterSet united(const CharacterSet& other) const;

    bool operator==(const CharacterSet& other) const = default;

private:
    bool m_alphanumerics = false;
    QList<char32_t> m_characters; // sorted, no repeats
};
