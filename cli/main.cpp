#include "cli/CliApplication.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Letterfall"));
    QCoreApplication::setApplicationName(QStringLiteral("Letterfall"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliStreams streams{out, err};
    const int status = CliApplication().run(QCoreApplication::arguments().mid(1), streams);
    out.flush();
    err.flush();
    return status;
}
