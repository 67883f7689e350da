#include "app/AppIcons.h"
#include "app/DocumentCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "compose/LetterBodyBuilder.h"
#include "model/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <csignal>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // A dropped SMTP or POP3 connection must come back as an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Letterfall"_s);
    QApplication::setApplicationName(u"Letterfall"_s);
    QApplication::setApplicationDisplayName(u"Letterfall"_s);
    QApplication::setApplicationVersion(QStringLiteral(LETTERFALL_VERSION));
    QApplication::setDesktopFileName(u"org.letterfall.Letterfall"_s);
    // Before the first window: texts are translated when they are set.
    Translations::install();
    AppIcons::initResources();
    // Letters read their stored bodies (plain text for search, HTML, attachments) through the
    // composition layer.
    installLetterBodies();
    QApplication::setWindowIcon(QIcon(u":/icons/letterfall.svg"_s));

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate("main", "Personalised bulk e-mail from your desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QApplication::translate("main", "document"),
                                 QApplication::translate("main", "The document to open (.lfd)."),
                                 QApplication::translate("main", "[document]"));
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    const QString document = positional.isEmpty() ? QString() : positional.first();
    SingleInstance instance;
    if (instance.handOver(document))
        return 0;
    instance.listen();

    MainController controller;
    QObject::connect(&controller, &MainController::quitApproved, &app, &QApplication::quit, Qt::QueuedConnection);
    QObject::connect(&instance, &SingleInstance::fileHandedOver, &controller, [&controller](const QString& path) {
        controller.window()->raise();
        controller.window()->activateWindow();
        if (!path.isEmpty())
            controller.documents()->openFileFromSystem(path);
    });
    controller.window()->show();
    controller.start(document);
    return app.exec();
}
