#pragma once

#include "import/DelimitedTextOptions.h"
#include "import/ImportRows.h"

#include <QStringView>

struct ParsedText;

// Splits text the way spreadsheet and address-book programs write CSV (RFC 4180): a field may be
// quoted or not, two double quotes inside a quoted field stand for one, and delimiters and line
// breaks inside quotes belong to the field. The delimiter set and the consecutive-delimiters
// choice come from the options; a line end outside quotes ends the record and blank lines give
// no record, as in the plain splitter.
//
// A value holds one line, so a line break or tab kept inside quotes becomes a space (CR LF one
// space). Values keep only the characters a safe text value allows (plus the double quote), are
// trimmed of spaces and cut to DelimitedTextParser::maxFieldLength. An opening quote that is
// never closed runs to the end of the text.
class CsvRecordReader
{
public:
    static ParsedText read(QStringView text, const DelimitedTextOptions& options);
};
