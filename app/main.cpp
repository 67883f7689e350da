#include "app/DocumentOverviewWindow.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

int main(int argc, char** argv)
{
    // A dropped SMTP or POP3 connection must come back as an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Letterfall"));
    QApplication::setApplicationName(QStringLiteral("Letterfall"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/letterfall.svg")));

    DocumentOverviewWindow window;
    const QStringList arguments = QApplication::arguments();
    window.openDocument(arguments.size() > 1 ? arguments.at(1) : QString());
    window.show();
    return app.exec();
}
