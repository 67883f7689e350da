#pragma once

#include <QLocale>
#include <QStringList>

// Loads the program's translation and Qt's own (standard buttons, file dialogs, command-line
// help) for a locale into the running application. Call it before the first window is built:
// texts are translated when they are set.
class Translations
{
public:
    // The files loaded, program's first; none for English or a language without translations.
    static QStringList install(const QLocale& locale = QLocale());
};
