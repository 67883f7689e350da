#include "model/Translations.h"

#include "model/SharedFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Loads "<name>_<language>.qm" from folder; the translator stays with the application.
QString load(const QLocale& locale, const QString& name, const QString& folder)
{
    if (folder.isEmpty())
        return {};
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, u"_"_s, folder) || translator->isEmpty()) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return translator->filePath();
}

} // namespace

QStringList Translations::install(const QLocale& locale)
{
    QStringList loaded;
    // The program's own texts are English: a user who puts English first (LANGUAGE=en:de) gets
    // them, not the next language on the list.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.first().startsWith(u"en"_s) || locale.language() == QLocale::C)
        return loaded;
    for (const QString& file : {load(locale, u"letterfall"_s, SharedFiles::folder(u"translations"_s)),
                                load(locale, u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))}) {
        if (!file.isEmpty())
            loaded.append(file);
    }
    return loaded;
}
