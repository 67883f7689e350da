#pragma once

#include <QSet>
#include <QSyntaxHighlighter>

class SpellChecker;

// Marks the body's misspelt words with a red wavy underline (while spell checking is on) and
// its macros that match no field definition with an orange background, since those go out as
// typed. The marks are only drawn: they never become part of the stored text.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Owned by parent rather than by a document, so that the editor can change documents.
    SpellHighlighter(const SpellChecker& checker, QObject* parent);

    void setSpellingEnabled(bool enabled);
    bool spellingEnabled() const { return m_spelling; }
    // The aliases of the document's field definitions, any letter case.
    void setKnownAliases(const QStringList& aliases);
    bool isKnownMacro(const QString& macro) const;

    static QTextCharFormat misspeltFormat();
    static QTextCharFormat unknownMacroFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    const SpellChecker& m_checker;
    bool m_spelling = true;
    QSet<QString> m_aliases; // lowercase
};
