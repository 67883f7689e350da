#include "import/DelimitedTextParser.h"

#include "model/TextFormatter.h"

#include <bitset>
#include <memory>

namespace {

// The safe text characters plus the double quote. Characters of the basic plane are looked up
// in a table, because the parse asks for every character of what may be a large file.
struct AllowedCharacters
{
    CharacterSet set;
    std::unique_ptr<std::bitset<0x10000>> basic = std::make_unique<std::bitset<0x10000>>();

    AllowedCharacters()
    {
        set = TextFormatter::safeTextFormatter()->allValidCharacters().united(CharacterSet::fromCharacters(u"\""));
        for (char32_t c = 0; c < 0x10000; ++c)
            (*basic)[c] = set.contains(c);
    }
};

const AllowedCharacters& allowed()
{
    static const AllowedCharacters table;
    return table;
}

QChar qualifierCharacter(DelimitedTextOptions::Qualifier qualifier)
{
    switch (qualifier) {
    case DelimitedTextOptions::Qualifier::Quote:
        return QChar(u'"');
    case DelimitedTextOptions::Qualifier::Apostrophe:
        return QChar(u'\'');
    case DelimitedTextOptions::Qualifier::None:
        break;
    }
    return QChar();
}

class Splitter
{
public:
    Splitter(const DelimitedTextOptions& options) : m_qualifier(qualifierCharacter(options.qualifier))
    {
        m_delimiters[0] = options.tab;
        m_delimiters[1] = options.semicolon;
        m_delimiters[2] = options.comma;
        m_delimiters[3] = options.space;
        m_consecutive = options.consecutive;
        m_field.reserve(256);
    }

    ParsedText split(QStringView text)
    {
        const std::bitset<0x10000>& basic = *allowed().basic;
        const qsizetype length = text.size();
        const QChar* data = text.data();
        bool seen = false;
        for (qsizetype i = 0; i <= length; ++i) {
            const char16_t c = i < length ? data[i].unicode() : u'\n';
            if (c == u'\r' || c == u'\n') {
                if (seen)
                    finishField();
                if (!m_row.isEmpty()) {
                    m_result.widestRow = std::max(m_result.widestRow, int(m_row.size()));
                    m_result.rows.append(std::move(m_row));
                    m_row = ImportRow();
                }
                seen = false;
                continue;
            }
            seen = true;
            if (isDelimiterCharacter(c) && (m_qualifier.isNull() || fieldIsQuoted())) {
                finishField();
                if (m_consecutive) {
                    while (i + 1 < length && isDelimiterCharacter(data[i + 1].unicode()))
                        ++i;
                }
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < length && data[i + 1].isLowSurrogate()) {
                const char32_t codePoint = QChar::surrogateToUcs4(c, data[i + 1].unicode());
                if (allowed().set.contains(codePoint)) {
                    m_field.append(data[i]);
                    m_field.append(data[i + 1]);
                }
                ++i;
                continue;
            }
            if (basic[c])
                m_field.append(QChar(c));
        }
        return std::move(m_result);
    }

private:
    bool isDelimiterCharacter(char16_t c) const
    {
        switch (c) {
        case u'\t':
            return m_delimiters[0];
        case u';':
            return m_delimiters[1];
        case u',':
            return m_delimiters[2];
        case u' ':
            return m_delimiters[3];
        default:
            return false;
        }
    }

    // The field, spaces trimmed from both ends, is at least two characters that begin and end
    // with the qualifier.
    bool fieldIsQuoted() const
    {
        qsizetype begin = 0;
        qsizetype end = m_field.size();
        while (begin < end && m_field.at(begin) == u' ')
            ++begin;
        while (end > begin && m_field.at(end - 1) == u' ')
            --end;
        return end - begin >= 2 && m_field.at(begin) == m_qualifier && m_field.at(end - 1) == m_qualifier;
    }

    bool isTrimmed(QChar c) const { return c == u' ' || (!m_qualifier.isNull() && c == m_qualifier); }

    void finishField()
    {
        qsizetype begin = 0;
        qsizetype end = m_field.size();
        while (begin < end && isTrimmed(m_field.at(begin)))
            ++begin;
        while (end > begin && isTrimmed(m_field.at(end - 1)))
            --end;
        qsizetype size = std::min<qsizetype>(end - begin, DelimitedTextParser::maxFieldLength);
        // Never keep half of a surrogate pair at the cut.
        if (size > 0 && size < end - begin && m_field.at(begin + size - 1).isHighSurrogate())
            --size;
        m_row.append(m_field.sliced(begin, size));
        m_field.resize(0);
    }

    QChar m_qualifier;
    bool m_delimiters[4] = {};
    bool m_consecutive = false;
    QString m_field;
    ImportRow m_row;
    ParsedText m_result;
};

} // namespace

ParsedText DelimitedTextParser::parseBytes(const QByteArray& bytes, DelimitedTextOptions& options)
{
    if (options.detectEncoding) {
        options.encoding = TextEncodings::detect(bytes);
        options.detectEncoding = false;
    }
    const std::optional<QString> text = TextEncodings::decode(bytes, options.encoding);
    if (!text) {
        ParsedText nothing;
        nothing.decoded = false;
        return nothing;
    }
    return parseText(*text, options);
}

ParsedText DelimitedTextParser::parseText(QStringView text, const DelimitedTextOptions& options)
{
    return Splitter(options).split(text);
}

bool DelimitedTextParser::isAllowedCharacter(char32_t codePoint)
{
    return codePoint < 0x10000 ? (*allowed().basic)[codePoint] : allowed().set.contains(codePoint);
}
