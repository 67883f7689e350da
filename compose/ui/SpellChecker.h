#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
class QStringDecoder;
class QStringEncoder;

// Continuous spell checking with a Hunspell dictionary installed on the system. Finds the words
// of a text worth checking (letters, with inner apostrophes), never the macros in braces, web
// and mail addresses or words holding digits, and tells which are misspelt.
class SpellChecker
{
public:
    struct Range
    {
        qsizetype start = 0;
        qsizetype length = 0;
        bool operator==(const Range&) const = default;
    };

    // language "de_DE", "en_US", ...; empty: the system locale's, with English as the fallback.
    // The dictionary is read on first use, so that an editor nobody opens costs nothing.
    explicit SpellChecker(const QString& language = {});
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // A dictionary was found and loaded; without one nothing is ever misspelt.
    bool isReady() const;
    // The dictionary's language ("en_US"), empty without one.
    const QString& language() const;

    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    // Accepts the word for the rest of this run.
    void ignoreWord(const QString& word);
    // The user's own words (one per line, UTF-8), accepted in every language; read with the
    // dictionary. Empty: none.
    void setPersonalDictionary(const QString& path);
    const QString& personalDictionary() const { return m_personalPath; }
    // Accepts the word from now on and adds it to the personal word list; false with *error
    // when the list could not be written (the word is still accepted for this run).
    bool addToDictionary(const QString& word, QString* error = nullptr);
    // Where the personal word list lives: beside the user's settings.
    static QString defaultPersonalDictionary();

    // The words of the text that are checked, in order.
    static QList<Range> wordRanges(const QString& text);
    QList<Range> misspelledRanges(const QString& text) const;
    // The word at position (a checked one), or an empty range.
    static Range wordAt(const QString& text, qsizetype position);

    // Dictionary files (.dic with its .aff) for a language, searched in the usual folders.
    static QString dictionaryPath(const QString& language);

private:
    void load() const;
    std::string encode(const QString& word) const;
    QString decode(const std::string& bytes) const;

    QString m_wanted;
    QString m_personalPath;
    mutable bool m_loaded = false;
    mutable std::unique_ptr<Hunspell> m_hunspell;
    mutable QString m_language;
    mutable bool m_utf8 = true;
    mutable QHash<QString, bool> m_known;
};
