#pragma once

#include "model/CharacterSet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// The input rule of a text entry field: a length limit, the allowed characters and a letter case.
// The field consults it on every edit (isValidPartially of the case-converted text) and the
// dialog again on confirmation (isValid). The factories give the formatter of each kind of field,
// so that the same kind of field is checked the same way everywhere; a field without a rule simply
// has no formatter (nullptr).
//
// Formatters never change after construction, so one instance may be shared between fields and
// threads. Lengths count UTF-16 code units; characters are judged by code point.
class TextFormatter
{
public:
    enum class CharCase : quint8 {
        Keep = 0,
        Lower = 1,
        Upper = 2,
    };

    // maxLength 0 means no limit; no character sets means every character is allowed.
    TextFormatter(int maxLength, QList<CharacterSet> allowedChars, CharCase charCase);
    virtual ~TextFormatter();
    TextFormatter(const TextFormatter&) = delete;
    TextFormatter& operator=(const TextFormatter&) = delete;

    int maxLength() const { return m_maxLength; }
    CharCase charCase() const { return m_charCase; }
    const QList<CharacterSet>& allowedChars() const { return m_allowedChars; }

    QString casedString(const QString& text) const;
    // Only the length and the characters.
    bool isStringValid(const QString& text) const;
    // Whether the text may stand while the user is still typing.
    virtual bool isValidPartially(const QString& text) const;
    // Whether the text is acceptable as a final value.
    virtual bool isValid(const QString& text) const;
    // The check for an edit proposed by the user: the case-converted text must be partially valid.
    bool isPartialStringValid(const QString& proposedText) const;

    // The value itself when it holds a string, otherwise the empty string.
    static QString stringForObjectValue(const QVariant& value);

    // The union of the character sets; empty when there are none.
    CharacterSet allValidCharacters() const;
    // Makes text that did not come from the keyboard acceptable: trimmed, each disallowed
    // character replaced by "_", cut to maxLength, trimmed again.
    QString formatString(const QString& text) const;
    QString removeIllegalCharacters(const QString& text) const;

    // The words for "This field %1!" when a value is refused.
    virtual QString description() const;

    static std::shared_ptr<TextFormatter> safeTextFormatter();
    static std::shared_ptr<TextFormatter> safeTextShortFormatter();
    static std::shared_ptr<TextFormatter> safeTextFormatterMacro();
    static std::shared_ptr<TextFormatter> idFormatter();
    static std::shared_ptr<TextFormatter> numFormatter(int maxLength);
    static std::shared_ptr<TextFormatter> portFormatter();
    static std::shared_ptr<TextFormatter> alphaNumFormatter(int maxLength);
    static std::shared_ptr<TextFormatter> alphaNumFormatter();
    static std::shared_ptr<TextFormatter> alphaNumShortFormatter();
    static std::shared_ptr<TextFormatter> groupNameFormatter();
    static std::shared_ptr<TextFormatter> textFormatterWithMaxLength(int maxLength);
    static std::shared_ptr<TextFormatter> textFormatterWithAllowedChars(QList<CharacterSet> allowedChars);
    static std::shared_ptr<TextFormatter>
    textFormatterWithMaxLengthAllowedCharsCharCase(int maxLength, QList<CharacterSet> allowedChars, CharCase charCase);
    static std::shared_ptr<TextFormatter> emailFormatter();
    static std::shared_ptr<TextFormatter> hostFormatter();

private:
    bool isAllowed(char32_t codePoint) const;
    bool hasLimit() const { return m_maxLength > 0; }

    int m_maxLength;
    QList<CharacterSet> m_allowedChars;
    CharCase m_charCase;
};
