/*
 * Implements field input rules: a formatter holds a length limit, a list of character sets and a
 * case mode, all fixed at construction. Validation walks the text code point by code point through
 * nextCodePoint and isAllowed. formatString and removeIllegalCharacters rebuild the text by the
 * same walk. The static factories differ only in the limit, sets and case they pass, except the
 * e-mail and host ones, which build subclasses.
 */
#include "model/TextFormatter.h"

#include "model/EmailFormatter.h"
#include "model/HostFormatter.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The code point that starts at index i; a lone surrogate stands for itself. Advances i.
char32_t nextCodePoint(QStringView text, qsizetype& i)
{
    // A high surrogate followed by a low one becomes one code point and moves i by two; any other
    // unit moves i by one.
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

QList<CharacterSet> safeText()
{
    return {CharacterSet::alphanumerics(), CharacterSet::safePunctuation()};
}

QList<CharacterSet> alphaNumAndSpace()
{
    return {CharacterSet::alphanumerics(), CharacterSet::fromCharacters(u" ")};
}

// Group names: letters, digits, spaces and the hyphen and low line. The record editor checks
// with this set and imports make names fit it (formatString puts "_" for what it refuses), so
// an imported name can always be saved unchanged.
QList<CharacterSet> groupNameCharacters()
{
    return {CharacterSet::alphanumerics(), CharacterSet::fromCharacters(u" -_")};
}

QList<CharacterSet> digits()
{
    return {CharacterSet::fromCharacters(u"1234567890")};
}

} // namespace

TextFormatter::TextFormatter(int maxLength, QList<CharacterSet> allowedChars, CharCase charCase)
    : m_maxLength(maxLength), m_allowedChars(std::move(allowedChars)), m_charCase(charCase)
{
}

TextFormatter::~TextFormatter() = default;

QString TextFormatter::casedString(const QString& text) const
{
    switch (m_charCase) {
    case CharCase::Lower:
        return text.toLower();
    case CharCase::Upper:
        return text.toUpper();
    case CharCase::Keep:
        break;
    }
    return text;
}

bool TextFormatter::isAllowed(char32_t codePoint) const
{
    // An empty list accepts every code point; otherwise it is enough that one set holds it.
    return m_allowedChars.isEmpty() ||
           std::any_of(m_allowedChars.cbegin(), m_allowedChars.cend(),
                       [codePoint](const CharacterSet& set) { return set.contains(codePoint); });
}

bool TextFormatter::isStringValid(const QString& text) const
{
    // Length counts UTF-16 units, so a character outside the BMP counts as two against
    // m_maxLength.
    if (hasLimit() && text.size() > m_maxLength)
        return false;
    if (m_allowedChars.isEmpty())
        return true;
    for (qsizetype i = 0; i < text.size();) {
        if (!isAllowed(nextCodePoint(text, i)))
            return false;
    }
    return true;
}

// The base class uses one check both while typing and for the final value; only an override can
// tell them apart.
bool TextFormatter::isValidPartially(const QString& text) const
{
    return isStringValid(text);
}

bool TextFormatter::isValid(const QString& text) const
{
    return isStringValid(text);
}

bool TextFormatter::isPartialStringValid(const QString& proposedText) const
{
    // Case is applied before the check, so under CharCase::Upper a typed "a" is judged as "A",
    // which idFormatter's set holds.
    return isValidPartially(casedString(proposedText));
}

QString TextFormatter::stringForObjectValue(const QVariant& value)
{
    // Only a variant whose type is exactly QString counts; a number or byte array gives the empty
    // string.
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString();
    return u""_s;
}

CharacterSet TextFormatter::allValidCharacters() const
{
    // Starts empty, so a formatter without sets yields an empty set even though it accepts every
    // character.
    CharacterSet all;
    for (const CharacterSet& set : m_allowedChars)
        all = all.united(set);
    return all;
}

QString TextFormatter::formatString(const QString& text) const
{
    // Without character sets every character is allowed, and without a limit nothing is cut:
    // read literally, the rule would blank out or empty every text.
    const QString trimmed = text.trimmed();
    QString result;
    result.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size();) {
        const qsizetype start = i;
        // An allowed pair is copied whole; a refused pair becomes a single "_", so the result can
        // be shorter than the input.
        if (isAllowed(nextCodePoint(trimmed, i)))
            result += QStringView(trimmed).sliced(start, i - start);
        else
            result += u'_';
    }
    // Example: maxLength 2 and result "a" plus a surrogate pair (3 units). Units 1 and 2 form the
    // pair, so cut drops to 1 and only "a" is kept. result.at(cut) is in range because the result
    // is longer than cut.
    if (hasLimit() && result.size() > m_maxLength) {
        qsizetype cut = m_maxLength;
        // Never keep half of a surrogate pair.
        if (result.at(cut - 1).isHighSurrogate() && result.at(cut).isLowSurrogate())
            --cut;
        result.truncate(cut);
    }
    // Trims again to drop spaces that the cut left at the end.
    return result.trimmed();
}

QString TextFormatter::removeIllegalCharacters(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        // Refused code points are dropped, not replaced, and there is no trimming or length cut
        // here.
        if (isAllowed(nextCodePoint(text, i)))
            result += QStringView(text).sliced(start, i - start);
    }
    return result;
}

QString TextFormatter::description() const
{
    return QCoreApplication::translate("TextFormatter", "contains illegal characters or length is more than %1")
        .arg(m_maxLength);
}

std::shared_ptr<TextFormatter> TextFormatter::safeTextFormatter()
{
    // This limit and the ones below are counts of UTF-16 units.
    return std::make_shared<TextFormatter>(128, safeText(), CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::safeTextShortFormatter()
{
    return std::make_shared<TextFormatter>(64, safeText(), CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::safeTextFormatterMacro()
{
    return std::make_shared<TextFormatter>(
        128, QList<CharacterSet>{CharacterSet::alphanumerics(), CharacterSet::safePunctuationWithBraces()},
        CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::idFormatter()
{
    // Digits and upper-case Latin letters only; CharCase::Upper lets lower-case typing pass once
    // it is converted.
    return std::make_shared<TextFormatter>(
        20, QList<CharacterSet>{CharacterSet::fromCharacters(u"1234567890QWERTYUIOPASDFGHJKLZXCVBNM")},
        CharCase::Upper);
}

std::shared_ptr<TextFormatter> TextFormatter::numFormatter(int maxLength)
{
    return std::make_shared<TextFormatter>(maxLength, digits(), CharCase::Upper);
}

std::shared_ptr<TextFormatter> TextFormatter::portFormatter()
{
    return std::make_shared<TextFormatter>(5, digits(), CharCase::Upper);
}

std::shared_ptr<TextFormatter> TextFormatter::alphaNumFormatter(int maxLength)
{
    return std::make_shared<TextFormatter>(maxLength, alphaNumAndSpace(), CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::alphaNumFormatter()
{
    return alphaNumFormatter(128);
}

std::shared_ptr<TextFormatter> TextFormatter::alphaNumShortFormatter()
{
    return alphaNumFormatter(22);
}

std::shared_ptr<TextFormatter> TextFormatter::groupNameFormatter()
{
    return std::make_shared<TextFormatter>(42, groupNameCharacters(), CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::textFormatterWithMaxLength(int maxLength)
{
    return std::make_shared<TextFormatter>(maxLength, QList<CharacterSet>{}, CharCase::Keep);
}

std::shared_ptr<TextFormatter> TextFormatter::textFormatterWithAllowedChars(QList<CharacterSet> allowedChars)
{
    // A maxLength of 0 means no length limit.
    return std::make_shared<TextFormatter>(0, std::move(allowedChars), CharCase::Keep);
}

std::shared_ptr<TextFormatter>
TextFormatter::textFormatterWithMaxLengthAllowedCharsCharCase(int maxLength, QList<CharacterSet> allowedChars,
                                                              CharCase charCase)
{
    return std::make_shared<TextFormatter>(maxLength, std::move(allowedChars), charCase);
}

std::shared_ptr<TextFormatter> TextFormatter::emailFormatter()
{
    // These two return subclasses, which can override isValidPartially, isValid and description.
    return std::make_shared<EmailFormatter>();
}

std::shared_ptr<TextFormatter> TextFormatter::hostFormatter()
{
    return std::make_shared<HostFormatter>();
}
