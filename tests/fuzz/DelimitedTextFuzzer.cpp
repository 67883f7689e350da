// Feeds arbitrary bytes to the delimited text parser (and through it the RFC 4180 CSV reader)
// with the delimiters, qualifier and encoding the first two bytes choose, as a file to import
// would be. Every field must stay within its length and every row within the widest.
#include "import/DelimitedTextParser.h"
#include "import/TextEncodings.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    DelimitedTextOptions options;
    const uint8_t a = data[0];
    const uint8_t b = data[1];
    options.tab = a & 1;
    options.semicolon = a & 2;
    options.comma = a & 4;
    options.space = a & 8;
    options.consecutive = a & 16;
    options.qualifier = DelimitedTextOptions::Qualifier((a >> 5) & 3);
    options.detectEncoding = b & 1;
    if (b & 2)
        options.encoding = QStringLiteral("Western (Windows Latin 1)");
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const ParsedText parsed = DelimitedTextParser::parseBytes(bytes, options);
    for (const ImportRow& row : parsed.rows) {
        if (row.size() > parsed.widestRow)
            __builtin_trap();
        for (const QString& field : row) {
            if (field.size() > DelimitedTextParser::maxFieldLength)
                __builtin_trap();
        }
    }
    return parsed.droppedText().size() < 0 ? 1 : 0;
}
