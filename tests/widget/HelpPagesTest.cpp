// Help and About in the real main window: every help anchor the program opens is in the shipped
// pages, Help opens those pages from share/letterfall/help, no menu leads to a made-up web
// address, and the About box names the version, the libraries and the files.
#include "app/AboutDialog.h"
#include "app/CommandActions.h"
#include "app/FileCommands.h"
#include "app/GradientOutlineView.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "import/ui/ImportWizard.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/FileSecretStore.h"
#include "tests/support/MemorySecretStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

// Each slot gets a fresh controller and window from init() and is checked by cleanup() for unused
// dialog answers.
class HelpPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void everyAnchorTheProgramOpensIsInThePages();
    void helpMenuLeadsOnlyToTheInstalledPagesAndAbout();
    void importWizardHelpOpensItsSection();
    void aboutNamesVersionLibrariesAndFiles();

private:
    QAction* action(const QString& identifier) const;

    QTemporaryDir m_settingsDir;
    std::unique_ptr<MainController> m_controller;
    // Every URL handed to the opener installed in init(), in order; tests clear it before
    // triggering the action they check.
    QList<QUrl> m_opened;
};

void HelpPagesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

// Runs before every test slot, so no slot sees settings, recorded dialogs, opened URLs or a window
// left by another.
void HelpPagesTest::init()
{
    // Empties the temporary INI file, so a value one slot stored cannot change how the next slot's
    // controller starts.
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_opened.clear();
    m_controller = std::make_unique<MainController>();
    m_controller->services()->sending()->useStores(std::make_unique<SettingsFile>(),
                                                   std::make_unique<MemorySecretStore>());
    // Replaces the real URL opener. Each URL is only recorded and reported as opened by returning
    // true, so Help never starts an outside program and the test can inspect exactly what would
    // have been opened.
    m_controller->services()->setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
    m_controller->window()->show();
    m_controller->start();
    // start() completes through the event loop; wait until the documents are past start-up before
    // any slot uses the window.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void HelpPagesTest::cleanup()
{
    m_controller.reset();
    // Each answer queued with ModalDialog::answerNext must have been used by a dialog; a leftover
    // means an expected dialog never appeared.
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
}

QAction* HelpPagesTest::action(const QString& identifier) const
{
    // validateAll runs on the command actions before every lookup, so a slot triggers an action
    // only after the actions have been validated against the current window state.
    m_controller->actions()->validateAll();
    return m_controller->actions()->action(identifier);
}

void HelpPagesTest::everyAnchorTheProgramOpensIsInThePages()
{
    // Every PAGE_ name written anywhere in the program's sources, windows and core alike.
    static const QRegularExpression anchorPattern(u"\\bPAGE_[A-Z0-9_]+"_s);
    QSet<QString> anchors;
    // LETTERFALL_SOURCE_DIR is a build-time macro naming the source tree; each listed folder is
    // walked with its subfolders for .cpp and .h files.
    for (const QString& folder : {u"app"_s, u"model"_s, u"compose"_s, u"net"_s, u"send"_s, u"import"_s}) {
        QDirIterator files(QStringLiteral(LETTERFALL_SOURCE_DIR) + u'/' + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile source(files.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(source.readAll());
            // Every match in a file is collected, and the QSet drops names that occur more than
            // once.
            for (const QRegularExpressionMatch& match : anchorPattern.globalMatch(text))
                anchors.insert(match.captured());
        }
    }
    // A floor for the scan: if the folders or the pattern matched nothing, the set would be empty
    // and the page check below would pass without testing anything.
    for (const QString& known : {u"PAGE_SMTP_SETTINGS"_s, u"PAGE_POP3_SETTINGS"_s, u"PAGE_PREFERENCES"_s,
                                 u"PAGE_MESSAGE_EDITOR"_s, u"PAGE_IMPORT_WIZARD"_s})
        QVERIFY2(anchors.contains(known), qPrintable(known));

    const QUrl page = ServiceCommands::helpPageUrl();
    QVERIFY(page.isLocalFile());
    QFile html(page.toLocalFile());
    QVERIFY(html.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(html.readAll());
    QStringList missing;
    for (const QString& anchor : std::as_const(anchors)) {
        // An anchor counts as present only as an id attribute in double quotes, e.g.
        // id="PAGE_PREFERENCES"; a name= attribute or single quotes count as missing.
        if (!text.contains(u"id=\"%1\""_s.arg(anchor)))
            missing.append(anchor);
    }
    // All missing names are gathered first, so one failure lists every one of them.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
}

void HelpPagesTest::helpMenuLeadsOnlyToTheInstalledPagesAndAbout()
{
    auto* help = m_controller->window()->findChild<QMenu*>(u"helpMenu"_s);
    QVERIFY(help);
    // Every non-separator item of the Help menu is triggered in turn, and each must either open
    // the About box or open exactly the shipped page.
    for (QAction* item : help->actions()) {
        if (item->isSeparator())
            continue;
        m_opened.clear();
        item->trigger();
        // The About box is closed and deleted, so the findChild on the next item does not find
        // this one again and mistake that item for About.
        if (auto* about = m_controller->window()->findChild<AboutDialog*>()) {
            QTRY_VERIFY(about->isVisible());
            about->close();
            delete about;
            continue;
        }
        // Anything else opens the shipped page, never a web address.
        QCOMPARE(m_opened.size(), 1);
        QVERIFY2(m_opened.first().isLocalFile(), qPrintable(m_opened.first().toString()));
        // The page must come from the installed share/letterfall/help folder and must exist on
        // disk, not merely be named.
        QVERIFY(m_opened.first().path().endsWith(u"/share/letterfall/help/index.html"_s));
        QVERIFY(QFile::exists(m_opened.first().toLocalFile()));
    }
    // No toolbar entry may mention "Home".
    for (QAction* toolbarItem : m_controller->actions()->toolbar()->actions())
        QVERIFY2(!toolbarItem->text().contains(u"Home"_s), qPrintable(toolbarItem->text()));
    // No modal dialog was raised by any Help item.
    QCOMPARE(ModalDialog::shown().size(), 0);
}

void HelpPagesTest::importWizardHelpOpensItsSection()
{
    auto group = Group::create();
    group->setName(u"Friends"_s);
    // The store's groups are replaced by a single group, initialize() rebuilds the tree from the
    // store, and the group is selected so that Import has a group to import into.
    m_controller->store().groups() = {group};
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, group});
    m_controller->selectView(m_controller->tree()->view());
    action(u"Import"_s)->trigger();
    auto* wizard = m_controller->window()->findChild<ImportWizard*>();
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->isVisible());
    // The wizard's Help button must pass an anchor, which reaches the recording opener as the URL
    // fragment.
    wizard->button(QWizard::HelpButton)->click();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().fragment(), u"PAGE_IMPORT_WIZARD"_s);
    // Closed here so the wizard is gone before cleanup() destroys the controller.
    wizard->reject();
}

void HelpPagesTest::aboutNamesVersionLibrariesAndFiles()
{
    // The version is set on the application before About is triggered, so the dialog has to read
    // it when it opens.
    QCoreApplication::setApplicationVersion(u"9.8.7"_s);
    action(u"About"_s)->trigger();
    auto* about = m_controller->window()->findChild<AboutDialog*>();
    QVERIFY(about);
    QTRY_VERIFY(about->isVisible());
    QVERIFY(about->versionText().contains(u"Version 9.8.7"_s));
    const QString libraries = about->librariesText();
    // "Qt</b> " followed by qVersion(): the libraries text is HTML, with Qt in bold followed by
    // the version of the Qt library actually loaded.
    for (const QString& expected : {u"Qt</b> "_s + QString::fromLatin1(qVersion()), u"GMime"_s, u"QtKeychain"_s,
                                    u"Hunspell"_s, u"LGPL"_s, u"BSD"_s, u"MPL"_s})
        QVERIFY2(libraries.contains(expected), qPrintable(expected));
    const QString files = about->filesText();
    // filesText is HTML, so the expected paths are HTML-escaped before the search; the settings
    // path is the temporary INI set up in initTestCase.
    QVERIFY2(files.contains(QSettings().fileName().toHtmlEscaped()), qPrintable(files));
    QVERIFY2(files.contains(FileSecretStore::defaultPath().toHtmlEscaped()), qPrintable(files));
    about->close();
}

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
