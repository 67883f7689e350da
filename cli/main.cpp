#include "cli/CliApplication.h"

#include "compose/LetterBodyBuilder.h"
#include "model/Translations.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

QtMessageHandler qtHandler = nullptr;

// Under cron, systemd services and ssh without a login session XDG_RUNTIME_DIR is unset, and Qt
// says so on every start before falling back to a private directory of its own. The fallback is
// fine for this program, and standard error belongs to its own messages, which scripts read.
void dropRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1StringView("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    qtHandler = qInstallMessageHandler(dropRuntimeDirNotice);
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
