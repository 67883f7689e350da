#pragma once

#include "import/VCardContact.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads vCard 2.1, 3.0 and 4.0 as real programs write them: any line ends (LF, CR LF, CR, CR CR
// LF), folding (also in the middle of a UTF-8 sequence: lines are joined before decoding),
// quoted-printable with soft line breaks, CHARSET parameters with a fallback for undeclared
// 8-bit text, UTF-16 files with or without a byte-order mark, lower-case names, group prefixes
// ("item1.EMAIL"), bare 2.1 parameters. A line that cannot be read is skipped; a card that
// never ends is kept up to the next BEGIN or the end of the data. Used by the address book and
// by the clipboard formats (dropped cards).
class VCardReader
{
public:
    // Files larger than this are refused by readFile (an address book is far smaller).
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    static QList<VCardContact> read(const QByteArray& data);
    // nullopt-like: an empty list with *error set when the file cannot be read.
    static QList<VCardContact> readFile(const QString& path, QString* error);

    // UTF-16 (by mark, or by the zero bytes of ASCII text) made UTF-8; a UTF-8 mark dropped.
    static QByteArray normalizedBytes(const QByteArray& data);
    // Quoted-printable to bytes; "=" at the end of a line joins the lines.
    static QByteArray decodeQuotedPrintable(const QByteArray& encoded);
};
