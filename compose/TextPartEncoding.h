#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How a body text goes into a text part: the charset it needs and its bytes in that charset,
// and RFC 3676 format=flowed line wrapping for plain ASCII.
namespace TextPartEncoding {

// True when every character is at most U+007E (the text goes out as flowed us-ascii).
bool isPlainAscii(QStringView text);
// The narrowest charset that holds the text: GMime's best single-byte choice, else
// "iso-2022-jp" when the text fits it, else "utf-8". Lowercase.
QByteArray chooseCharset(const QString& text);
// The text in the charset, characters it cannot hold dropped.
QByteArray encode(const QString& text, const QByteArray& charset);
// Line ends made "\n", lines wrapped at width (less than 1 counts as 1) with a trailing space
// at each soft break, trailing spaces of hard breaks removed, lines starting with " ", ">" or
// "From " space-stuffed. Characters above U+00FF become "?".
// longestLine, when given, receives the length of the longest line written (without its end).
QByteArray wrapFlowed(QStringView asciiText, int width = 72, qsizetype* longestLine = nullptr);
// RFC 5322's limit of a line's length in octets, without its CR LF.
inline constexpr qsizetype LineLimit = 998;
// True when no line of the bytes (ended by LF or CR LF, the CR not counted) is longer than
// limit octets.
bool fitsLineLimit(QByteArrayView bytes, qsizetype limit = LineLimit);
// The same wrapped text appended to out, every line ended by CR LF when crlf is set.
void appendFlowed(QByteArray& out, QStringView asciiText, bool crlf, int width = 72, qsizetype* longestLine = nullptr);

} // namespace TextPartEncoding
