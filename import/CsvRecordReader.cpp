#include "import/CsvRecordReader.h"

#include "import/DelimitedTextParser.h"

using namespace Qt::StringLiterals;

namespace {

class Reader
{
public:
    explicit Reader(const DelimitedTextOptions& options) : m_options(options) { m_field.reserve(256); }

    ParsedText read(QStringView text)
    {
        m_result.rows.reserve(text.count(u'\n') + 1, text.size());
        const qsizetype length = text.size();
        bool seen = false;   // something was read on the current record
        bool quoted = false; // inside a quoted stretch
        for (qsizetype i = 0; i < length; ++i) {
            const QChar c = text.at(i);
            if (quoted) {
                if (c == u'"') {
                    if (i + 1 < length && text.at(i + 1) == u'"') {
                        keep(c);
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else if (c == u'\r' || c == u'\n' || c == u'\t') {
                    if (c == u'\r' && i + 1 < length && text.at(i + 1) == u'\n')
                        ++i;
                    keep(u' ');
                } else {
                    keep(c);
                }
                continue;
            }
            if (c == u'\r' || c == u'\n') {
                if (seen)
                    finishField();
                endRecord();
                seen = false;
                continue;
            }
            seen = true;
            if (isDelimiter(c)) {
                finishField();
                if (m_options.consecutive) {
                    while (i + 1 < length && isDelimiter(text.at(i + 1)))
                        ++i;
                }
                continue;
            }
            // A quote opens a quoted stretch at the start of a field (spaces before it aside).
            // Stray quotes after a closed stretch open another one, so a sloppy "a"b"c" still
            // keeps its delimiters inside.
            if (c == u'"' && (m_field.trimmed().isEmpty() || m_closedQuote)) {
                if (m_field.trimmed().isEmpty())
                    m_field.clear();
                quoted = true;
                m_closedQuote = true;
                continue;
            }
            keep(c);
        }
        if (seen || quoted)
            finishField();
        endRecord();
        return std::move(m_result);
    }

private:
    // A field keeps at most maxFieldLength characters once trimmed: what goes past a generous
    // margin for the spaces the trim removes is not kept, so a field of hundreds of megabytes
    // (one quote never closed) costs no more memory than the text itself.
    static constexpr qsizetype MaxKeptField = 64 * DelimitedTextParser::maxFieldLength;

    void keep(QChar c)
    {
        if (m_field.size() < MaxKeptField)
            m_field.append(c);
    }

    bool isDelimiter(QChar c) const
    {
        switch (c.unicode()) {
        case u'\t':
            return m_options.tab;
        case u';':
            return m_options.semicolon;
        case u',':
            return m_options.comma;
        case u' ':
            return m_options.space;
        default:
            return false;
        }
    }

    void finishField()
    {
        QString value;
        value.reserve(m_field.size());
        for (qsizetype i = 0; i < m_field.size(); ++i) {
            const QChar c = m_field.at(i);
            if (c.isHighSurrogate() && i + 1 < m_field.size() && m_field.at(i + 1).isLowSurrogate()) {
                const char32_t codePoint = QChar::surrogateToUcs4(c, m_field.at(i + 1));
                if (DelimitedTextParser::isAllowedCharacter(codePoint)) {
                    value.append(c);
                    value.append(m_field.at(i + 1));
                } else {
                    m_result.noteDropped(m_result.rows.size(), codePoint);
                }
                ++i;
            } else if (DelimitedTextParser::isAllowedCharacter(c.unicode())) {
                value.append(c);
            } else {
                m_result.noteDropped(m_result.rows.size(), c.unicode());
            }
        }
        value = value.trimmed();
        if (value.size() > DelimitedTextParser::maxFieldLength) {
            qsizetype size = DelimitedTextParser::maxFieldLength;
            // Never keep half of a surrogate pair at the cut.
            if (value.at(size - 1).isHighSurrogate())
                --size;
            value.truncate(size);
        }
        m_result.rows.appendField(value);
        m_field.clear();
        m_closedQuote = false;
    }

    void endRecord()
    {
        if (m_result.rows.openFields() == 0)
            return;
        m_result.widestRow = std::max(m_result.widestRow, int(m_result.rows.openFields()));
        m_result.rows.endRow();
    }

    const DelimitedTextOptions& m_options;
    QString m_field;
    bool m_closedQuote = false;
    ParsedText m_result;
};

} // namespace

ParsedText CsvRecordReader::read(QStringView text, const DelimitedTextOptions& options)
{
    return Reader(options).read(text);
}
