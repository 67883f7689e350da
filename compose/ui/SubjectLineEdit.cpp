/*
 * Keeps the subject line's marks in step with its text. updateMarks runs on every text change, on
 * focus-in, on a spelling toggle and on an alias change. It rebuilds the list of misspelt ranges
 * followed by unknown macros and sends them in an input-method event. The context menu takes the
 * word under the mouse and, when it is misspelt, adds the spelling commands. Their replace
 * callback selects and overwrites that word, and their learned callback redraws the marks and
 * emits spellingLearned.
 */
#include "compose/ui/SubjectLineEdit.h"

#include "compose/ui/SpellChecker.h"
#include "compose/ui/SpellHighlighter.h"
#include "compose/ui/SpellingMenu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

SubjectLineEdit::SubjectLineEdit(SpellChecker& checker, QWidget* parent) : QLineEdit(parent), m_checker(checker)
{
    connect(this, &QLineEdit::textChanged, this, &SubjectLineEdit::updateMarks);
}

void SubjectLineEdit::setSpellingEnabled(bool enabled)
{
    m_spelling = enabled;
    updateMarks();
}

void SubjectLineEdit::setKnownAliases(const QStringList& aliases)
{
    m_aliases.clear();
    for (const QString& alias : aliases)
        m_aliases.insert(alias.toLower());
    updateMarks();
}

void SubjectLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    updateMarks();
}

void SubjectLineEdit::updateMarks()
{
    const QString current = text();
    m_marks.clear();
    if (m_spelling) {
        for (const SpellChecker::Range& range : m_checker.misspelledRanges(current))
            m_marks.append({int(range.start), int(range.length), true});
    }
    static const QRegularExpression macro(u"\\{[^{}\\s]*\\}"_s);
    for (auto it = macro.globalMatch(current); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString alias = match.captured().mid(1, match.capturedLength() - 2).toLower();
        if (!m_aliases.contains(alias))
            m_marks.append({int(match.capturedStart()), int(match.capturedLength()), false});
    }
    // Input-method format positions count from the cursor.
    QList<QInputMethodEvent::Attribute> attributes;
    const QTextCharFormat misspelt = SpellHighlighter::misspeltFormat();
    const QTextCharFormat unknown = SpellHighlighter::unknownMacroFormat();
    for (const Mark& mark : std::as_const(m_marks)) {
        // Positions are sent relative to the cursor: with the cursor at 10, a mark at 4 of length
        // 3 goes out as start -6, length 3.
        attributes.append({QInputMethodEvent::TextFormat, mark.start - cursorPosition(), mark.length,
                           mark.misspelt ? misspelt : unknown});
    }
    // The event carries no commit or preedit text, so only the format attributes reach the layout.
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(this, &event);
}

void SubjectLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu deletes itself when closed instead of being deleted here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString current = text();
    // The word is found at the clicked point, not at the text cursor, so the suggestions belong to
    // what was right-clicked.
    const SpellChecker::Range word = SpellChecker::wordAt(current, cursorPositionAt(event->pos()));
    const QString spelling = current.mid(word.start, word.length);
    if (m_spelling && word.length > 0 && !m_checker.isCorrect(spelling)) {
        SpellingMenu::insert(
            menu, m_checker, spelling, this,
            [this, word](const QString& suggestion) {
                // The range was taken when the menu opened; selecting it and inserting replaces
                // exactly that word with the suggestion.
                setSelection(int(word.start), int(word.length));
                insert(suggestion);
            },
            [this] {
                updateMarks();
                Q_EMIT spellingLearned();
            });
    }
    menu->popup(event->globalPos());
}
