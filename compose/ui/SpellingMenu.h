#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QMenu;
class QWidget;
class SpellChecker;

// The spelling commands of a text field's context menu, the same in the subject and the body:
// up to eight guesses for the misspelt word, "Ignore Spelling" (for this session) and "Add to
// Dictionary" (the user's own word list, kept), put before the field's own commands.
class SpellingMenu
{
    Q_DECLARE_TR_FUNCTIONS(SpellingMenu)

public:
    // replace puts a guess in place of the word; learned runs once the word is accepted (the
    // fields check their text again). Errors are shown over owner.
    static void insert(QMenu* menu, SpellChecker& checker, const QString& word, QWidget* owner,
                       const std::function<void(const QString&)>& replace, const std::function<void()>& learned);
};
