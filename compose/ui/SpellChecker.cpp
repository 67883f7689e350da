/*
 * Checks spelling with Hunspell, loaded lazily: the first isReady, language or check runs load,
 * which picks a dictionary and adds the personal word list. Results are cached per word in
 * m_known, which ignoreWord and addToDictionary also fill. Setting a new personal list clears that
 * cache. wordRanges finds the words worth checking and leaves out macros, web and mail addresses,
 * and anything with a digit or underscore. misspelledRanges checks each of those words against the
 * dictionary.
 */
#include "compose/ui/SpellChecker.h"

#include "model/SettingsFile.h"

#include <hunspell/hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QStringList& dictionaryFolders()
{
    // The folders are searched in this order, and the first one holding a dictionary wins.
    static const QStringList folders{u"/usr/share/hunspell"_s, u"/usr/share/myspell/dicts"_s, u"/usr/share/myspell"_s,
                                     u"/usr/local/share/hunspell"_s};
    return folders;
}

// Stretches of the text that are not prose: macros, web and mail addresses.
QList<SpellChecker::Range> skippedRanges(const QString& text)
{
    // A macro is braces around text with no braces or white space inside, so "{NAME}" is skipped
    // but "{ a }" is not.
    static const QRegularExpression pattern(uR"(\{[^{}\s]*\}|\b(?:https?|ftp|mailto|file):\S+|\bwww\.\S+|\S+@\S+)"_s,
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::UseUnicodePropertiesOption);
    QList<SpellChecker::Range> ranges;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ranges.append({match.capturedStart(), match.capturedLength()});
    }
    return ranges;
}

} // namespace

SpellChecker::SpellChecker(const QString& language) : m_wanted(language) {}

void SpellChecker::load() const
{
    if (m_loaded)
        return;
    // The flag is set before the search, so a failed search is not repeated on every check;
    // isReady then simply stays false.
    m_loaded = true;
    QStringList candidates;
    // A chosen language is tried alone, with no fallback. Otherwise the order is the system locale
    // such as "de_DE", then its bare language "de", then English.
    if (!m_wanted.isEmpty()) {
        candidates.append(m_wanted);
    } else {
        const QString system = QLocale::system().name();
        candidates.append(system);
        candidates.append(system.section(u'_', 0, 0));
        candidates.append(u"en_US"_s);
        candidates.append(u"en_GB"_s);
        candidates.append(u"en"_s);
    }
    for (const QString& candidate : std::as_const(candidates)) {
        const QString dic = dictionaryPath(candidate);
        if (dic.isEmpty())
            continue;
        // The .aff file sits beside the .dic file: the last 4 characters, ".dic", are swapped for
        // ".aff".
        const QString aff = dic.left(dic.size() - 4) + u".aff"_s;
        m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        // The language reported is the file found, for example "de_AT" when "de" was asked for.
        m_language = QFileInfo(dic).completeBaseName();
        // Any dictionary not in UTF-8 is treated as Latin-1 by encode and decode.
        m_utf8 = QString::fromStdString(m_hunspell->get_dict_encoding()).compare(u"UTF-8"_s, Qt::CaseInsensitive) == 0;
        break;
    }
    if (!m_hunspell || m_personalPath.isEmpty())
        return;
    QFile personal(m_personalPath);
    if (!personal.open(QIODevice::ReadOnly))
        return;
    // A word list, not a document: a bounded read keeps a damaged file from costing much.
    constexpr qint64 MaxPersonalDictionary = 4 * 1024 * 1024;
    // Words are added only to this Hunspell object in memory. Trimming also drops a "\r" left by
    // CRLF line ends.
    for (const QByteArray& line : personal.read(MaxPersonalDictionary).split('\n')) {
        const QString word = QString::fromUtf8(line).trimmed();
        if (!word.isEmpty())
            m_hunspell->add(encode(word));
    }
}

void SpellChecker::setPersonalDictionary(const QString& path)
{
    m_personalPath = path;
    // Cached answers may depend on the old list, so they are dropped.
    m_known.clear();
    // Only a loaded dictionary is dropped; if no dictionary was found, the search is not run
    // again.
    if (m_loaded && m_hunspell) {
        // Read again with the new list.
        m_loaded = false;
        m_hunspell.reset();
    }
}

QString SpellChecker::defaultPersonalDictionary()
{
    return QFileInfo(SettingsFile().fileName()).absoluteDir().filePath(u"words.txt"_s);
}

bool SpellChecker::addToDictionary(const QString& word, QString* error)
{
    const QString clean = word.trimmed();
    if (clean.isEmpty())
        return true;
    // The word is added in memory before the file write, so it stays known for this session even
    // if the write fails.
    if (isReady())
        m_hunspell->add(encode(clean));
    m_known.insert(word, true);
    if (m_personalPath.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(m_personalPath).absolutePath());
    QFile file(m_personalPath);
    if (!file.open(QIODevice::Append) || file.write(clean.toUtf8() + '\n') < 0 || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool SpellChecker::isReady() const
{
    load();
    return m_hunspell != nullptr;
}

const QString& SpellChecker::language() const
{
    load();
    return m_language;
}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::dictionaryPath(const QString& language)
{
    if (language.isEmpty())
        return {};
    for (const QString& folder : dictionaryFolders()) {
        const QString exact = folder + u'/' + language + u".dic"_s;
        // An exact name counts only if its .aff file is in the same folder.
        if (QFileInfo::exists(exact) && QFileInfo::exists(folder + u'/' + language + u".aff"_s))
            return exact;
    }
    if (language.contains(u'_'))
        return {};
    // A bare language ("de") takes the first of its regional dictionaries.
    for (const QString& folder : dictionaryFolders()) {
        // Names are sorted, so within a folder "de" takes "de_AT.dic" before "de_DE.dic".
        const QStringList found = QDir(folder).entryList({language + u"_*.dic"_s}, QDir::Files, QDir::Name);
        for (const QString& name : found) {
            const QString dic = folder + u'/' + name;
            if (QFileInfo::exists(dic.left(dic.size() - 4) + u".aff"_s))
                return dic;
        }
    }
    return {};
}

std::string SpellChecker::encode(const QString& word) const
{
    return m_utf8 ? word.toStdString() : word.toLatin1().toStdString();
}

QString SpellChecker::decode(const std::string& bytes) const
{
    return m_utf8 ? QString::fromStdString(bytes) : QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

bool SpellChecker::isCorrect(const QString& word) const
{
    // With no dictionary, nothing is flagged.
    if (word.isEmpty() || !isReady())
        return true;
    const auto known = m_known.constFind(word);
    // The cache is keyed by the word as written, before the apostrophe is changed.
    if (known != m_known.constEnd())
        return *known;
    // Typographic apostrophes are spelt as plain ones in the dictionaries.
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    const bool correct = m_hunspell->spell(encode(plain));
    m_known.insert(word, correct);
    return correct;
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList list;
    if (!isReady())
        return list;
    for (const std::string& each : m_hunspell->suggest(encode(word)))
        list.append(decode(each));
    return list;
}

void SpellChecker::ignoreWord(const QString& word)
{
    m_known.insert(word, true);
}

QList<SpellChecker::Range> SpellChecker::wordRanges(const QString& text)
{
    static const QRegularExpression word(uR"([\p{L}\p{M}\d_]+(?:['’][\p{L}\p{M}]+)*)"_s,
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression digit(uR"([\d_])"_s);
    const QList<Range> skipped = skippedRanges(text);
    QList<Range> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const Range range{match.capturedStart(), match.capturedLength()};
        // Words with a digit or an underscore, such as "item2" or "first_name", are not checked.
        if (match.captured().contains(digit))
            continue;
        // Ranges are half-open, so a word that only touches a macro's edge is kept. "NAME" inside
        // "{NAME}" spans 1–5 within the macro's 0–6, so it is dropped.
        const bool inside = std::any_of(skipped.begin(), skipped.end(), [&](const Range& skip) {
            return range.start < skip.start + skip.length && skip.start < range.start + range.length;
        });
        if (!inside)
            words.append(range);
    }
    return words;
}

QList<SpellChecker::Range> SpellChecker::misspelledRanges(const QString& text) const
{
    QList<Range> wrong;
    const QList<Range> words = wordRanges(text);
    // Testing for words first means text that has none never loads the dictionary.
    if (words.isEmpty() || !isReady())
        return wrong;
    for (const Range& range : words) {
        if (!isCorrect(text.mid(range.start, range.length)))
            wrong.append(range);
    }
    return wrong;
}

SpellChecker::Range SpellChecker::wordAt(const QString& text, qsizetype position)
{
    for (const Range& range : wordRanges(text)) {
        // The end is inclusive, so a cursor right after a word still finds it; if there is no word
        // at the position, a default Range is returned.
        if (position >= range.start && position <= range.start + range.length)
            return range;
    }
    return {};
}
