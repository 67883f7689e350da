#pragma once

#include <QLineEdit>
#include <QSet>

class SpellChecker;

// The subject field: a line edit that underlines misspelt words and marks macros that match no
// field definition, as the body does, and offers spelling suggestions on its context menu.
// A line edit has no highlighter, so the marks are handed to its text layout as input-method
// formats, which are only drawn and never change the text.
class SubjectLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit SubjectLineEdit(SpellChecker& checker, QWidget* parent = nullptr);

    void setSpellingEnabled(bool enabled);
    void setKnownAliases(const QStringList& aliases);
    // The ranges marked now (misspelt words, then unknown macros), for tests and the menu.
    struct Mark
    {
        int start = 0;
        int length = 0;
        bool misspelt = false;
    };
    const QList<Mark>& marks() const { return m_marks; }
    // Checks the text again (the dictionary changed).
    void updateMarks();

Q_SIGNALS:
    // A word was ignored or added to the dictionary from this field's menu.
    void spellingLearned();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    SpellChecker& m_checker;
    bool m_spelling = true;
    QSet<QString> m_aliases;
    QList<Mark> m_marks;
};
