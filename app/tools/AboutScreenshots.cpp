// Screenshots of the About box and of the main window under a German locale, for the
// documentation. Run it under Xvfb (scripts/screenshots.sh) or on the offscreen platform; it
// writes PNG files to the folder given as its argument.
#include "app/AboutDialog.h"
#include "app/AppIcons.h"
#include "app/CommandActions.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "compose/LetterBodyBuilder.h"
#include "model/SettingsFile.h"
#include "model/Translations.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

void save(QWidget* widget, const QString& folder, const QString& name)
{
    widget->grab().save(QDir(folder).filePath(name));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);
#ifdef LETTERFALL_VERSION
    QApplication::setApplicationVersion(QStringLiteral(LETTERFALL_VERSION));
#endif
    AppIcons::initResources();
    installLetterBodies();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    QDir().mkpath(folder);

    // The About box names the user's real settings file; nothing is written to it.
    AboutDialog about;
    about.show();

    // The main window in German, with settings of its own.
    QTemporaryDir settings;
    SettingsFile::keepUserSettingsIn(settings.path());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Translations::install();
    MainController controller;
    // At the width it opens with: every command of the toolbar must show.
    controller.window()->show();
    controller.initialize();

    QTimer::singleShot(300, &app, [&] {
        save(&about, folder, u"about-box.png"_s);
        controller.actions()->validateAll();
        save(controller.window(), folder, u"main-window-german.png"_s);
        app.quit();
    });
    return app.exec();
}
