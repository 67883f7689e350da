// Writes letterfall-cli's manual page and bash completion from its commands' help texts; the
// build runs it so that both are installed with the program they describe.
#include "cli/CliApplication.h"
#include "cli/CliReference.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

bool write(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        QTextStream(stderr)
            << QStringLiteral("letterfall-cli-reference: cannot write %1: %2\n").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << QStringLiteral("Usage: letterfall-cli-reference MANPAGE COMPLETION\n");
        return 2;
    }
    const CliReference reference(CliApplication().commands());
    const bool written = write(arguments.at(1), reference.manPage(QStringLiteral(LETTERFALL_VERSION))) &&
                         write(arguments.at(2), reference.bashCompletion());
    return written ? 0 : 1;
}
