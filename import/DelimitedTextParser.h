#pragma once

#include "import/DelimitedTextOptions.h"
#include "import/ImportRows.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// The result of one parse: the rows, the widest row's size and whether the bytes decoded at all.
struct ParsedText
{
    // Characters of one row that a field cannot hold and were left out.
    struct Dropped
    {
        qsizetype row = 0; // from 0
        QString characters;
    };
    static constexpr qsizetype maxDroppedRows = 10;

    ImportRowList rows;
    int widestRow = 0;
    bool decoded = true;
    // Every character left out, and the first maxDroppedRows rows that lost some with what they
    // lost (each character once): the user is told before the import runs.
    qsizetype droppedCount = 0;
    QList<Dropped> dropped;

    void noteDropped(qsizetype row, char32_t codePoint);
    // "Row 3 loses: € „ “" lines and how many more; empty when nothing was left out.
    QString droppedText() const;
};

// Splits delimited text into rows of fields. Line ends are CR and LF (blank lines give no row);
// a delimiter ends a field (with a qualifier chosen, only a field quoted at both ends); fields
// are trimmed of spaces and the qualifier, keep only the characters a safe text value allows
// (plus the double quote) and are cut to 128 characters. The qualifier is never unescaped.
// The standard CSV qualifier hands the text to CsvRecordReader instead.
class DelimitedTextParser
{
public:
    static constexpr int maxFieldLength = 128;

    // Decodes bytes in options.encoding (first detecting it when options.detectEncoding is set,
    // which then records the choice and clears the flag) and parses the text. Bytes that do not
    // decode give no rows. Where the text is decoded whole (standard CSV, encodings other than
    // UTF-8), the bytes are let go before the parse: a caller that moves them in does not hold
    // the file and its decoded text and the rows at once.
    static ParsedText parseBytes(QByteArray bytes, DelimitedTextOptions& options);
    static ParsedText parseText(QStringView text, const DelimitedTextOptions& options);

    // Whether a field may hold the character (by code point).
    static bool isAllowedCharacter(char32_t codePoint);
};
