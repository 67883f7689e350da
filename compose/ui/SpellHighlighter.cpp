/*
 * Draws the spelling and macro marks for each block of the body. highlightBlock underlines the
 * ranges the shared SpellChecker reports as misspelt, but only while spelling is on. It then
 * paints every brace-delimited token whose inner name is not among the lowercased aliases. Both
 * setters end in rehighlight, so a change of setting or of aliases redraws the whole document at
 * once rather than waiting for edits.
 */
#include "compose/ui/SpellHighlighter.h"

#include "compose/ui/SpellChecker.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

SpellHighlighter::SpellHighlighter(const SpellChecker& checker, QObject* parent)
    : QSyntaxHighlighter(parent), m_checker(checker)
{
}

void SpellHighlighter::setSpellingEnabled(bool enabled)
{
    if (m_spelling == enabled)
        return;
    m_spelling = enabled;
    rehighlight();
}

void SpellHighlighter::setKnownAliases(const QStringList& aliases)
{
    m_aliases.clear();
    for (const QString& alias : aliases)
        m_aliases.insert(alias.toLower());
    rehighlight();
}

bool SpellHighlighter::isKnownMacro(const QString& macro) const
{
    // The braces are stripped and the inside lowercased before lookup, so "{Name}" is looked up as
    // "name". A string shorter than two characters cannot hold both braces and is never known.
    return macro.size() >= 2 && m_aliases.contains(macro.mid(1, macro.size() - 2).toLower());
}

QTextCharFormat SpellHighlighter::misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(QColor(220, 30, 30));
    return format;
}

QTextCharFormat SpellHighlighter::unknownMacroFormat()
{
    QTextCharFormat format;
    format.setBackground(QColor(255, 200, 120));
    return format;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    if (m_spelling) {
        const QTextCharFormat misspelt = misspeltFormat();
        for (const SpellChecker::Range& range : m_checker.misspelledRanges(text))
            setFormat(int(range.start), int(range.length), misspelt);
    }
    // Macros are formatted after the spelling marks, and setFormat replaces the earlier format, so
    // the orange background wins over the underline where they overlap. The pattern allows no
    // braces or whitespace inside, and "{}" matches too.
    static const QRegularExpression macro(u"\\{[^{}\\s]*\\}"_s);
    const QTextCharFormat unknown = unknownMacroFormat();
    for (auto it = macro.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!isKnownMacro(match.captured()))
            setFormat(int(match.capturedStart()), int(match.capturedLength()), unknown);
    }
}
