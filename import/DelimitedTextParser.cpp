#include "import/DelimitedTextParser.h"

#include "import/CsvRecordReader.h"
#include "import/TextEncodings.h"
#include "model/TextFormatter.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <bitset>
#include <memory>

using namespace Qt::StringLiterals;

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
    case DelimitedTextOptions::Qualifier::Csv:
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
        // One row per line at most: reserving that once saves regrowing a list of a million rows.
        m_result.rows.reserve(text.count(u'\n') + 1, text.size());
        feed(text);
        return take();
    }

    void reserve(qsizetype rows, qsizetype textBytes) { m_result.rows.reserve(rows, textBytes); }

    // Splits a piece of the text. A line end ends every row, so the text may be given in pieces
    // that each end with a line end (the last one may end anywhere).
    void feed(QStringView text)
    {
        const std::bitset<0x10000>& basic = *allowed().basic;
        const qsizetype length = text.size();
        const QChar* data = text.data();
        m_text = text;
        bool seen = false;
        startField(0);
        for (qsizetype i = 0; i <= length; ++i) {
            const char16_t c = i < length ? data[i].unicode() : u'\n';
            if (c == u'\r' || c == u'\n') {
                if (seen)
                    finishField(i);
                if (m_result.rows.openFields() > 0) {
                    m_result.widestRow = std::max(m_result.widestRow, int(m_result.rows.openFields()));
                    m_result.rows.endRow();
                }
                seen = false;
                startField(i + 1);
                continue;
            }
            seen = true;
            if (isDelimiterCharacter(c) && (m_qualifier.isNull() || fieldIsQuoted(i))) {
                finishField(i);
                if (m_consecutive) {
                    while (i + 1 < length && isDelimiterCharacter(data[i + 1].unicode()))
                        ++i;
                }
                startField(i + 1);
                continue;
            }
            if (QChar::isHighSurrogate(c) && i + 1 < length && data[i + 1].isLowSurrogate()) {
                const char32_t codePoint = QChar::surrogateToUcs4(c, data[i + 1].unicode());
                if (allowed().set.contains(codePoint)) {
                    if (m_copying) {
                        m_field.append(data[i]);
                        m_field.append(data[i + 1]);
                    }
                } else {
                    dropCharacterAt(i, codePoint);
                    ++i;
                    m_copying = true;
                    continue;
                }
                ++i;
                continue;
            }
            if (basic[c]) {
                if (m_copying)
                    m_field.append(QChar(c));
            } else {
                dropCharacterAt(i, c);
            }
        }
    }

    ParsedText take() { return std::move(m_result); }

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

    // Most fields are a plain stretch of the text; only a field that loses a character on the
    // way is copied character by character.
    void startField(qsizetype position)
    {
        m_fieldStart = position;
        m_copying = false;
        m_field.resize(0);
    }

    void dropCharacterAt(qsizetype position, char32_t codePoint)
    {
        m_result.noteDropped(m_result.rows.size(), codePoint);
        if (!m_copying) {
            m_field.append(m_text.sliced(m_fieldStart, position - m_fieldStart));
            m_copying = true;
        }
    }

    QStringView currentField(qsizetype position) const
    {
        return m_copying ? QStringView(m_field) : m_text.sliced(m_fieldStart, position - m_fieldStart);
    }

    // The field, spaces trimmed from both ends, is at least two characters that begin and end
    // with the qualifier.
    bool fieldIsQuoted(qsizetype position) const
    {
        const QStringView field = currentField(position);
        qsizetype begin = 0;
        qsizetype end = field.size();
        while (begin < end && field.at(begin) == u' ')
            ++begin;
        while (end > begin && field.at(end - 1) == u' ')
            --end;
        return end - begin >= 2 && field.at(begin) == m_qualifier && field.at(end - 1) == m_qualifier;
    }

    bool isTrimmed(QChar c) const { return c == u' ' || (!m_qualifier.isNull() && c == m_qualifier); }

    void finishField(qsizetype position)
    {
        const QStringView field = currentField(position);
        qsizetype begin = 0;
        qsizetype end = field.size();
        while (begin < end && isTrimmed(field.at(begin)))
            ++begin;
        while (end > begin && isTrimmed(field.at(end - 1)))
            --end;
        qsizetype size = std::min<qsizetype>(end - begin, DelimitedTextParser::maxFieldLength);
        // Never keep half of a surrogate pair at the cut.
        if (size > 0 && size < end - begin && field.at(begin + size - 1).isHighSurrogate())
            --size;
        m_result.rows.appendField(field.sliced(begin, size));
    }

    QStringView m_text;
    qsizetype m_fieldStart = 0;
    bool m_copying = false;
    QChar m_qualifier;
    bool m_delimiters[4] = {};
    bool m_consecutive = false;
    QString m_field;
    ParsedText m_result;
};

// UTF-8 is decoded and split a piece of about a megabyte at a time, each ending after a line
// feed (always a character boundary in UTF-8), so that a large file never needs a whole decoded
// copy. The decoding is the same as TextEncodings::decode: a leading byte-order mark is dropped,
// later ones are kept, and any byte that does not decode gives no rows.
ParsedText parseUtf8(const QByteArray& bytes, const DelimitedTextOptions& options)
{
    constexpr qsizetype pieceSize = 1 << 20;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    Splitter splitter(options);
    // Fields are at most the source's bytes (the qualifiers, delimiters and line ends go).
    splitter.reserve(rest.count('\n') + 1, rest.size());
    QStringDecoder first(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QStringDecoder later(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text;
    bool isFirst = true;
    while (isFirst || !rest.isEmpty()) {
        qsizetype size = rest.size();
        if (size > pieceSize) {
            const qsizetype lineEnd = rest.first(pieceSize).lastIndexOf('\n');
            if (lineEnd >= 0) {
                size = lineEnd + 1;
            } else {
                const qsizetype next = rest.indexOf('\n', pieceSize);
                size = next < 0 ? rest.size() : next + 1;
            }
        }
        QStringDecoder& decoder = isFirst ? first : later;
        text.resize(decoder.requiredSpace(size));
        QChar* end = decoder.appendToBuffer(text.data(), rest.first(size));
        if (decoder.hasError()) {
            ParsedText nothing;
            nothing.decoded = false;
            return nothing;
        }
        splitter.feed(QStringView(text.constData(), end - text.constData()));
        rest = rest.sliced(size);
        isFirst = false;
    }
    return splitter.take();
}

} // namespace

void ParsedText::noteDropped(qsizetype row, char32_t codePoint)
{
    ++droppedCount;
    const QString character = QString::fromUcs4(&codePoint, 1);
    if (!dropped.isEmpty() && dropped.last().row == row) {
        QString& characters = dropped.last().characters;
        if (!characters.contains(character) && characters.size() < 40)
            characters += character;
        return;
    }
    if (dropped.size() < maxDroppedRows)
        dropped.append({row, character});
}

QString ParsedText::droppedText() const
{
    if (droppedCount == 0)
        return {};
    QStringList lines{QCoreApplication::translate(
                          "DelimitedTextParser",
                          "Characters the recipient fields cannot hold are left out (%1 in all); change them in the "
                          "file first to keep them:")
                          .arg(droppedCount)};
    for (const Dropped& d : dropped) {
        QStringList shown;
        for (const char32_t c : d.characters.toUcs4()) {
            // Invisible ones by their code, so the line says what goes.
            shown.append(QChar::isPrint(c) && !QChar::isSpace(c)
                             ? QString::fromUcs4(&c, 1)
                             : u"U+%1"_s.arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0')));
        }
        lines.append(QCoreApplication::translate("DelimitedTextParser", "Row %1 loses: %2")
                         .arg(d.row + 1)
                         .arg(shown.join(u' ')));
    }
    return lines.join(u'\n');
}

ParsedText DelimitedTextParser::parseBytes(QByteArray bytes, DelimitedTextOptions& options)
{
    if (options.detectEncoding) {
        options.encoding = TextEncodings::detect(bytes);
        options.detectEncoding = false;
    }
    // A quoted line break may cross any piece boundary, so standard CSV is decoded whole.
    if (options.encoding == TextEncodings::utf8DisplayName() &&
        options.qualifier != DelimitedTextOptions::Qualifier::Csv)
        return parseUtf8(bytes, options);
    const std::optional<QString> text = TextEncodings::decode(bytes, options.encoding);
    bytes = QByteArray();
    if (!text) {
        ParsedText nothing;
        nothing.decoded = false;
        return nothing;
    }
    return parseText(*text, options);
}

ParsedText DelimitedTextParser::parseText(QStringView text, const DelimitedTextOptions& options)
{
    if (options.qualifier == DelimitedTextOptions::Qualifier::Csv)
        return CsvRecordReader::read(text, options);
    return Splitter(options).split(text);
}

bool DelimitedTextParser::isAllowedCharacter(char32_t codePoint)
{
    return codePoint < 0x10000 ? (*allowed().basic)[codePoint] : allowed().set.contains(codePoint);
}
