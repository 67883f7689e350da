#include "cli/CliApplication.h"

#include "compose/LetterBodyBuilder.h"
#include "model/Translations.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // Letter bodies are styled text (QTextDocument), which needs a GUI application; the CLI runs
    // without a display on the offscreen platform unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Letterfall"));
    QCoreApplication::setApplicationName(QStringLiteral("Letterfall"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LETTERFALL_VERSION));
    Translations::install();
    installLetterBodies();

    QTextStream out(stdout);
    QTextStream err(stderr);
    CliStreams streams{out, err};
    const int status = CliApplication().run(QCoreApplication::arguments().mid(1), streams);
    out.flush();
    err.flush();
    return status;
}
