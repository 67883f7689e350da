#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// Small string helpers shared by the whole program: address and host checks, macro spelling,
// unique identifiers, the attachment mark, quoting and text decoding. Strings are UTF-16; a
// "character" is one code unit.
namespace StringUtilities {

// --- Validation (POSIX extended regular expressions, case-insensitive, over UTF-8 bytes) ---
QString emailPattern();
// RFC 5321's limits: 64 octets before the "@", 254 in all (a path holds 256 with its brackets).
inline constexpr qsizetype MaxLocalPartLength = 64;
inline constexpr qsizetype MaxAddressLength = 254;
bool isValidAsEmail(const QString& text);
// Why an address is longer than RFC 5321 allows; a null string when it is not.
QString addressLengthProblem(const QString& address);
bool isValidAsEmailPartial(const QString& text);
bool isValidHost(const QString& text);
bool isValidHostPartial(const QString& text);
bool validemailchar(unsigned char byte);

// --- Macros, setters, identifiers ---
QString stringAsMacroID(const QString& alias);
// The first characters of a value for a message about it: at most maxLength characters, cut
// with "…" (a surrogate pair is never split). A message quotes what it is about, not all of it.
QString excerpt(const QString& text, qsizetype maxLength = 48);
// The first code point in title case, the rest unchanged.
QString stringWithCapitalizedFirstLetter(const QString& text);
QString stringAsSetter(const QString& key); // null for an empty key
QString uniqueString();                     // upper-case canonical UUID, null on failure
quint32 intValueOfHex(const QString& text);

// --- Quoting ---
// An RFC 5322 quoted-string for address headers: quotation marks and backslashes escaped, line breaks made spaces.
QString quotedstring(const QString& text);
bool isQuoted(const QString& text, QChar quote);
QString stringByRemovingQuotes(const QString& text, QChar quote);

// --- Attachment marks (a trailing vertical tab marks a file shown as an icon) ---
QString stringByAppendingVerticalTab(const QString& text);
QString stringByRemovingVerticalTab(const QString& text);
bool hasVerticalTab(const QString& text);

// --- Other conversions ---
// These two work by code point: a surrogate pair is replaced by one character, and control and
// format characters (Cc, Cf) outside the BMP are removed too.
QString stringByReplacingNonASCIICharactersWithCharacter(const QString& text, QChar replacement);
QString stringByRemovingControlCharacters(const QString& text);
// UTF-16 by byte-order mark (mark dropped), otherwise UTF-8 (a UTF-8 mark dropped too); nullopt
// when the bytes are not valid in that encoding (odd UTF-16 length, unpaired surrogate, bad UTF-8).
std::optional<QString> initWithData(const QByteArray& bytes);

// --- Shared tables used by the HTML helpers ---
bool isRefChr(QChar c);                  // ASCII letters, digits and '#'
bool isLetterChr(QChar c);               // ASCII letters
const QHash<QString, QString>& refDic(); // 100 entity names -> one-character strings

} // namespace StringUtilities
