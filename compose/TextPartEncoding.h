#pragma once

#include <QByteArray>
#include <QString>

// How a body text goes into a text part: the charset it needs and its bytes in that charset,
// and RFC 3676 format=flowed line wrapping for plain ASCII.
namespace TextPartEncoding {

// True when every character is at most U+007E (the text goes out as flowed us-ascii).
bool isPlainAscii(const QString& text);
// The narrowest charset that holds the text: GMime's best single-byte choice, else
// "iso-2022-jp" when the text fits it, else "utf-8". Lowercase.
QByteArray chooseCharset(const QString& text);
// The text in the charset, characters it cannot hold dropped.
QByteArray encode(const QString& text, const QByteArray& charset);
// Line ends made "\n", lines wrapped at width with a trailing space at each soft break, trailing
// spaces of hard breaks removed, lines starting with " ", ">" or "From " space-stuffed.
QByteArray wrapFlowed(const QString& asciiText, int width = 72);

} // namespace TextPartEncoding
