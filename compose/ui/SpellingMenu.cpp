/*
 * Builds the spelling part of a text field's context menu. It adds guesses, or a disabled
 * placeholder when there are none, then a separator, the ignore and add commands and another
 * separator. Everything is inserted before the menu's first existing action, so the field's own
 * commands follow. Each action is parented to the menu. Its handler captures the checker by
 * reference and the word and callbacks by value, so the checker must outlive the menu.
 */
#include "compose/ui/SpellingMenu.h"

#include "compose/ui/SpellChecker.h"
#include "model/ui/ModalDialog.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

void SpellingMenu::insert(QMenu* menu, SpellChecker& checker, const QString& word, QWidget* owner,
                          const std::function<void(const QString&)>& replace, const std::function<void()>& learned)
{
    // An empty menu gives a null action here, and inserting before null appends, so the same order
    // results either way.
    QAction* first = menu->actions().value(0);
    // At most the first eight suggestions are shown.
    const QStringList suggestions = checker.suggestions(word).mid(0, 8);
    if (suggestions.isEmpty()) {
        auto* none = new QAction(tr("No Guesses Found"), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    for (const QString& suggestion : suggestions) {
        auto* guess = new QAction(suggestion, menu);
        QObject::connect(guess, &QAction::triggered, menu, [replace, suggestion] { replace(suggestion); });
        menu->insertAction(first, guess);
    }
    menu->insertSeparator(first);
    auto* ignore = new QAction(tr("&Ignore Spelling"), menu);
    ignore->setObjectName(u"ignoreSpellingAction"_s);
    QObject::connect(ignore, &QAction::triggered, menu, [&checker, word, learned] {
        checker.ignoreWord(word);
        learned();
    });
    menu->insertAction(first, ignore);
    auto* add = new QAction(tr("&Add to Dictionary"), menu);
    add->setObjectName(u"addToDictionaryAction"_s);
    QObject::connect(add, &QAction::triggered, menu, [&checker, word, learned, owner] {
        QString error;
        const bool kept = checker.addToDictionary(word, &error);
        // learned runs even when the write fails, because addToDictionary still accepts the word
        // for this run, so the fields must be checked again in both cases.
        learned();
        if (!kept)
            ModalDialog::show(owner, tr("The word could not be added to your dictionary"),
                              tr("“%1” is accepted until Letterfall quits, but your word list “%2” could not be "
                                 "written: %3")
                                  .arg(word, checker.personalDictionary(), error),
                              tr("Ok"), {}, {}, true);
    });
    menu->insertAction(first, add);
    menu->insertSeparator(first);
}
