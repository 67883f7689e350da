#include "app/AppIcons.h"
#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "app/SingleInstance.h"
#include "compose/LetterBodyBuilder.h"
#include "model/Translations.h"

#include <QApplication>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

void describeApplication()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(LETTERFALL_VERSION));
}

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Personalised bulk e-mail from your desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    // For tests that drive the program from outside (a run killed in the middle): once the
    // document is open, a run starts with the stored options and without the start sheet,
    // continuing where an earlier run stopped. What "letterfall-cli send --continue --yes" does.
    QCommandLineOption sendNow(u"send-now"_s);
    sendNow.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(sendNow);
    parser.addPositionalArgument(QCoreApplication::translate("main", "document"),
                                 QCoreApplication::translate("main", "The document to open (.lfd)."),
                                 QCoreApplication::translate("main", "[document]"));
}

// --help and --version only print: they need no display, so they are answered before the
// window system is asked for one (QApplication gives up without it).
bool onlyPrints(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--") // what follows is a document's name
            return false;
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v" ||
            argument == "--version" || argument == "-?")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // A dropped SMTP or POP3 connection must come back as an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);

    if (onlyPrints(argc, argv)) {
        QCoreApplication core(argc, argv);
        describeApplication();
        Translations::install();
        QCommandLineParser parser;
        addOptions(parser);
        parser.process(core); // prints and exits
        return 0;
    }

    QApplication app(argc, argv);
    describeApplication();
    QApplication::setApplicationDisplayName(u"Letterfall"_s);
    QApplication::setDesktopFileName(u"org.letterfall.Letterfall"_s);
    // Before the first window: texts are translated when they are set.
    Translations::install();
    AppIcons::initResources();
    // Letters read their stored bodies (plain text for search, HTML, attachments) through the
    // composition layer.
    installLetterBodies();
    QApplication::setWindowIcon(QIcon(u":/icons/letterfall.svg"_s));

    QCommandLineParser parser;
    addOptions(parser);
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
    if (parser.isSet(u"send-now"_s)) {
        QObject::connect(
            controller.documents(), &FileCommands::documentOpened, &controller,
            [&controller] { controller.services()->sending()->startUnattended(); }, Qt::SingleShotConnection);
    }
    return app.exec();
}
