#pragma once

#include "import/TextEncodings.h"

#include <QString>

// How a delimited text file is split: the delimiter set, whether runs of delimiters count as one,
// the text qualifier and the encoding (by display name).
struct DelimitedTextOptions
{
    // Csv: fields quoted or not as spreadsheet programs write them (RFC 4180), see CsvRecordReader.
    enum class Qualifier { None, Quote, Apostrophe, Csv };

    bool tab = true;
    bool semicolon = false;
    bool comma = false;
    bool space = false;
    bool consecutive = false;
    Qualifier qualifier = Qualifier::None;
    QString encoding = TextEncodings::utf8DisplayName();
    // When set, the next parse picks the encoding from the data (and clears the flag).
    bool detectEncoding = false;
};
