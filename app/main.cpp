#include "app/AppIcons.h"
#include "app/MainController.h"
#include "app/MainWindow.h"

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
    QApplication::setWindowIcon(QIcon(u":/icons/letterfall.svg"_s));

    MainController controller;
    QObject::connect(&controller, &MainController::quitApproved, &app, &QApplication::quit, Qt::QueuedConnection);
    controller.window()->show();
    const QStringList arguments = QApplication::arguments();
    controller.start(arguments.size() > 1 ? arguments.at(1) : QString());
    return app.exec();
}
