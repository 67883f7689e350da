#include "app/AppIcons.h"
#include "app/DocumentCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "compose/LetterBodyBuilder.h"

#include <QApplication>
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
    QApplication::setDesktopFileName(u"letterfall"_s);
    AppIcons::initResources();
    // Letters read their stored bodies (plain text for search, HTML, attachments) through the
    // composition layer.
    installLetterBodies();
    QApplication::setWindowIcon(QIcon(u":/icons/letterfall.svg"_s));

    const QStringList arguments = QApplication::arguments();
    const QString document = arguments.size() > 1 ? arguments.at(1) : QString();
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
