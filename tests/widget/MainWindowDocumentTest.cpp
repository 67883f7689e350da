// The document commands of the real main window: start-up, New/Open/Save/Revert, recent files,
// closing and quitting through the ask-to-save protocol, and failures that change nothing.
#include "app/AppSettings.h"
#include "app/CommandActions.h"
#include "app/DocumentFileDialog.h"
#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "model/ui/ModalDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each test builds its own MainController through startWith. Answers queued with
// ModalDialog::answerNext and DocumentFileDialog::answerNext stand in for the user, and are
// consumed in the order the dialogs appear.
class MainWindowDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void autoOpenOfVanishedFileGivesUntitledDocument();
    void fileFromCommandLineWinsOverAutoOpen();
    void recentFilesReplaceBySameNameAndKeepTwentyFive();
    void recentFilesDropVanishedEntriesAtStart();
    void newAndRevertEnabling();
    void saveShowsModifiedIndicator();
    void quitWithModifiedUntitledDocumentSaves();
    void quitCancelledInSavePanelKeepsEverything();
    void closeWithDontSaveDoesNotAskAgain();
    void failedOpenShowsReasonAndChangesNothing();
    void failedSaveShowsReasonAndKeepsModified();
    void damagedFileOpensWithWarning();
    void unknownBlocksAreToldAndSavedBack();

private:
    void startWith(const QString& commandLineFile = {});
    QAction* action(const QString& identifier) const;
    void modifyDocument();

    // Lives for the whole run, so every default QSettings and AppSettings the tests create reads
    // and writes an INI tree inside this temporary folder.
    QTemporaryDir m_settingsDir;
    // Recreated in init, so files saved by one test never exist for the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Reset in cleanup before the pending-answer checks, so closing the window cannot consume an
    // answer after the count is read.
    std::unique_ptr<MainController> m_controller;
};

void MainWindowDocumentTest::initTestCase()
{
    // The organisation name, application name and IniFormat path decide where QSettings stores
    // data. They are set once here, before any controller reads settings.
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
}

void MainWindowDocumentTest::init()
{
    // Clears remembered file names, recent files and auto-open from the previous test, so each
    // start-up begins from empty settings.
    QSettings().clear();
    // Empties the record of shown dialogs that the tests read back through ModalDialog::shown().
    ModalDialog::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
}

void MainWindowDocumentTest::cleanup()
{
    m_controller.reset();
    // A leftover answer means a dialog the test expected never appeared, so the queue must be
    // empty after every test.
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    QCOMPARE(DocumentFileDialog::pendingAnswers(), 0);
}

void MainWindowDocumentTest::startWith(const QString& commandLineFile)
{
    // An empty commandLineFile means no file was named, so start() falls back to the auto-open
    // setting. Start-up may finish later in the event loop, so QTRY_VERIFY keeps processing events
    // until isStartingUp() turns false.
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start(commandLineFile);
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

QAction* MainWindowDocumentTest::action(const QString& identifier) const
{
    // validateAll runs first, so the returned action's enabled state and titles match the current
    // focus and document, not a stale state.
    m_controller->actions()->validateAll();
    return m_controller->actions()->action(identifier);
}

void MainWindowDocumentTest::modifyDocument()
{
    // Appends a group named after the current count, for example "Group 0" on an empty store. The
    // tests rely on this insertion marking the document modified.
    auto group = Group::create();
    group->setName(u"Group %1"_s.arg(m_controller->store().groups().size()));
    m_controller->store().insertGroup(group, m_controller->store().groups().size());
}

void MainWindowDocumentTest::autoOpenOfVanishedFileGivesUntitledDocument()
{
    // The remembered file was never created in the fresh m_dir, so auto-open fails without any
    // dialog and leaves an untitled, empty document.
    AppSettings().setNameOfFile(m_dir->filePath(u"gone.lfd"_s));
    startWith();
    // "[*]" is Qt's placeholder for the window-modified marker, so it appears in the raw title
    // string.
    QCOMPARE(m_controller->window()->windowTitle(), u"(Untitled)[*]"_s);
    QVERIFY(m_controller->store().nameOfFile().isEmpty());
    QVERIFY(m_controller->store().groups().isEmpty());
    QVERIFY(ModalDialog::shown().isEmpty());
}

void MainWindowDocumentTest::fileFromCommandLineWinsOverAutoOpen()
{
    DataProvider writer;
    // loadData with an empty name gives a fresh document. It is saved twice: once with one group
    // as "wanted", then emptied and saved as "other".
    writer.loadData({});
    auto group = Group::create();
    group->setName(u"From the command line"_s);
    writer.groups().append(group);
    const QString wanted = m_dir->filePath(u"wanted.lfd"_s);
    QVERIFY(writer.saveData(wanted).ok());
    writer.groups().clear();
    const QString other = m_dir->filePath(u"other.lfd"_s);
    QVERIFY(writer.saveData(other).ok());
    // "other" is the auto-open file. A group count of 1 after start-up therefore proves the
    // command-line file was opened instead.
    AppSettings().setNameOfFile(other);

    startWith(wanted);
    QCOMPARE(m_controller->store().nameOfFile(), wanted);
    QCOMPARE(m_controller->window()->windowTitle(), u"wanted.lfd[*]"_s);
    QCOMPARE(m_controller->store().groups().size(), 1);
    // The opened file goes to the front of the recent list.
    QCOMPARE(AppSettings().recentFiles().value(0), wanted);
}

void MainWindowDocumentTest::recentFilesReplaceBySameNameAndKeepTwentyFive()
{
    startWith();
    QDir(m_dir->path()).mkpath(u"a"_s);
    QDir(m_dir->path()).mkpath(u"b"_s);
    const QString first = m_dir->filePath(u"a/letters.lfd"_s);
    const QString second = m_dir->filePath(u"b/letters.lfd"_s);
    // Both saves use the same file name in different folders. Only the second is kept, so entries
    // are replaced by file name rather than by full path. The menu shows just that name.
    QVERIFY(m_controller->store().saveData(first).ok());
    QVERIFY(m_controller->store().saveData(second).ok());
    QCOMPARE(AppSettings().recentFiles(), QStringList{second});
    QCOMPARE(m_controller->actions()->recentMenu()->actions().size(), 1);
    QCOMPARE(m_controller->actions()->recentMenu()->actions().first()->text(), u"letters.lfd"_s);

    QStringList paths;
    // Each call puts its path at the front and the list keeps at most 25 entries. After file0
    // through file25 are added, file0 has dropped out, file25 is first and file1 is last.
    for (int i = 0; i < 26; ++i)
        paths = AppSettings::withRecentFile(paths, u"/docs/file%1.lfd"_s.arg(i));
    QCOMPARE(paths.size(), 25);
    QCOMPARE(paths.first(), u"/docs/file25.lfd"_s);
    QCOMPARE(paths.last(), u"/docs/file1.lfd"_s);
}

void MainWindowDocumentTest::recentFilesDropVanishedEntriesAtStart()
{
    const QString kept = m_dir->filePath(u"kept.lfd"_s);
    DataProvider writer;
    writer.loadData({});
    QVERIFY(writer.saveData(kept).ok());
    // A missing file, an existing file and an empty string. Auto-open is off so "kept" stays
    // unopened, and start-up prunes the list down to "kept" alone.
    AppSettings().setRecentFiles({m_dir->filePath(u"gone.lfd"_s), kept, u""_s});
    AppSettings().setAutoOpen(false);
    startWith();
    QCOMPARE(AppSettings().recentFiles(), QStringList{kept});
    QVERIFY(m_controller->store().nameOfFile().isEmpty());
}

void MainWindowDocumentTest::newAndRevertEnabling()
{
    startWith();
    // A fresh untitled, unmodified document: nothing to start again, revert or save under a new
    // name, but Open works.
    QVERIFY(!action(u"New"_s)->isEnabled());
    QVERIFY(!action(u"Revert"_s)->isEnabled());
    QVERIFY(!action(u"Save As"_s)->isEnabled());
    QVERIFY(action(u"Open"_s)->isEnabled());

    modifyDocument();
    QVERIFY(action(u"New"_s)->isEnabled());
    QVERIFY(!action(u"Revert"_s)->isEnabled()); // no file to go back to

    const QString path = m_dir->filePath(u"doc.lfd"_s);
    // The next file dialog returns this path without being shown.
    DocumentFileDialog::answerNext(path);
    action(u"Save"_s)->trigger(); // untitled: Save asks for a name
    // The title changes only after the save finishes in the event loop, hence QTRY_COMPARE.
    QTRY_COMPARE(m_controller->window()->windowTitle(), u"doc.lfd[*]"_s);
    QVERIFY(!action(u"Revert"_s)->isEnabled());
    QVERIFY(action(u"New"_s)->isEnabled());

    modifyDocument();
    QVERIFY(action(u"Revert"_s)->isEnabled());
    // Right answers "Discard". Revert reloads the saved file, which holds one group, so the second
    // group is gone and the document is no longer modified.
    ModalDialog::answerNext(ModalDialog::Right);
    action(u"Revert"_s)->trigger();
    QCOMPARE(ModalDialog::shown().last().message, u"Are you sure you want to discard changes?"_s);
    QCOMPARE(ModalDialog::shown().last().right, u"Discard"_s);
    QCOMPARE(m_controller->store().groups().size(), 1);
    QVERIFY(!m_controller->store().fileIsModified());
}

void MainWindowDocumentTest::saveShowsModifiedIndicator()
{
    startWith();
    QLabel* indicator = m_controller->window()->statusModifiedLabel();
    // The label's "modified" dynamic property and its style sheet both follow the document's
    // modified state.
    QTRY_VERIFY(!action(u"Save"_s)->isEnabled());
    QCOMPARE(indicator->property("modified").toBool(), false);
    modifyDocument();
    // This goes through actions()->action without validateAll, so QTRY waits for the controller to
    // revalidate Save by itself after the change.
    QTRY_VERIFY(m_controller->actions()->action(u"Save"_s)->isEnabled());
    QCOMPARE(indicator->property("modified").toBool(), true);
    QVERIFY(indicator->styleSheet().contains(u"204, 0, 0"_s));
}

void MainWindowDocumentTest::quitWithModifiedUntitledDocumentSaves()
{
    startWith();
    modifyDocument();
    // Counts quitApproved emissions. That signal is the only place a deferred quit is approved.
    QSignalSpy quit(m_controller.get(), &MainController::quitApproved);
    const QString path = m_dir->filePath(u"saved.lfd"_s);
    // The two answers are consumed in order: Right picks Save in the ask-to-save question, then
    // the save panel gets the path because the document is untitled.
    ModalDialog::answerNext(ModalDialog::Right); // Save
    DocumentFileDialog::answerNext(path);
    // Returning false defers the quit. A zero count right after the call shows that approval is
    // not emitted synchronously; it arrives once the save completes.
    QVERIFY(!m_controller->documents()->applicationShouldTerminate());
    QCOMPARE(quit.count(), 0);
    QTRY_COMPARE(quit.count(), 1);
    QVERIFY(QFile::exists(path));
    // Only the ask-to-save question was shown; no error followed the save.
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"File was modified"_s);
    QCOMPARE(ModalDialog::shown().first().message, u"Do you want to save changes?"_s);
    QCOMPARE(ModalDialog::shown().first().left, u"Don't Save"_s);
    QCOMPARE(ModalDialog::shown().first().middle, u"Cancel"_s);
}

void MainWindowDocumentTest::quitCancelledInSavePanelKeepsEverything()
{
    startWith();
    modifyDocument();
    QSignalSpy quit(m_controller.get(), &MainController::quitApproved);
    ModalDialog::answerNext(ModalDialog::Right);
    // An empty answer cancels the panel. The quit stays unapproved and the document stays modified
    // and untitled.
    DocumentFileDialog::answerNext({}); // the Save panel is cancelled
    QVERIFY(!m_controller->documents()->applicationShouldTerminate());
    // Lets any queued work run, so a late quitApproved would be caught by the count check.
    QCoreApplication::processEvents();
    QCOMPARE(quit.count(), 0);
    QVERIFY(m_controller->store().fileIsModified());
    QCOMPARE(m_controller->window()->windowTitle(), u"(Untitled)[*]"_s);

    // Middle is Cancel in the question. It also refuses the quit and leaves the changes alone.
    ModalDialog::answerNext(ModalDialog::Middle); // and Cancel in the question keeps it too
    QVERIFY(!m_controller->documents()->applicationShouldTerminate());
    QVERIFY(m_controller->store().fileIsModified());
}

void MainWindowDocumentTest::closeWithDontSaveDoesNotAskAgain()
{
    startWith();
    modifyDocument();
    QSignalSpy quit(m_controller.get(), &MainController::quitApproved);
    // Left is "Don't Save". Closing hides the window and approves the quit. The later
    // applicationShouldTerminate returns true at once, and the single shown dialog proves nothing
    // asked again.
    ModalDialog::answerNext(ModalDialog::Left); // Don't Save
    QVERIFY(m_controller->window()->close());
    QVERIFY(!m_controller->window()->isVisible());
    QVERIFY(m_controller->documents()->applicationShouldTerminate());
    QCOMPARE(quit.count(), 1);
    QCOMPARE(ModalDialog::shown().size(), 1);
}

void MainWindowDocumentTest::failedOpenShowsReasonAndChangesNothing()
{
    startWith();
    modifyDocument();
    // A folder carrying the document extension makes Open fail. Three answers are queued in order:
    // "Don't Save" for the modified document, the folder in the open panel, and Ok on the error.
    const QString folder = m_dir->filePath(u"folder.lfd"_s);
    QDir().mkpath(folder);
    ModalDialog::answerNext(ModalDialog::Left); // Don't Save
    DocumentFileDialog::answerNext(folder);
    ModalDialog::answerNext(ModalDialog::Right); // Ok on the error
    action(u"Open"_s)->trigger();
    QCOMPARE(ModalDialog::shown().size(), 2);
    QCOMPARE(ModalDialog::shown().last().title, u"The document could not be opened"_s);
    QVERIFY(!ModalDialog::shown().last().message.isEmpty());
    // The old document is untouched: still one group, still modified, still untitled.
    QCOMPARE(m_controller->store().groups().size(), 1);
    QVERIFY(m_controller->store().fileIsModified());
    QCOMPARE(m_controller->window()->windowTitle(), u"(Untitled)[*]"_s);
}

void MainWindowDocumentTest::failedSaveShowsReasonAndKeepsModified()
{
    startWith();
    modifyDocument();
    // The parent folders do not exist, so saving fails.
    DocumentFileDialog::answerNext(m_dir->filePath(u"missing/folder/doc.lfd"_s));
    ModalDialog::answerNext(ModalDialog::Right);
    action(u"Save As"_s)->trigger();
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"The document could not be saved"_s);
    // The error is shown as critical, and the name and recent files stay empty.
    QVERIFY(ModalDialog::shown().first().critical);
    QVERIFY(m_controller->store().fileIsModified());
    QVERIFY(m_controller->store().nameOfFile().isEmpty());
    QVERIFY(AppSettings().recentFiles().isEmpty());
}

void MainWindowDocumentTest::damagedFileOpensWithWarning()
{
    DataProvider writer;
    writer.loadData({});
    // Two groups are saved, then two extra bytes are appended after the valid content.
    for (const QString& name : {u"One"_s, u"Two"_s}) {
        auto group = Group::create();
        group->setName(name);
        writer.groups().append(group);
    }
    const QString path = m_dir->filePath(u"damaged.lfd"_s);
    QVERIFY(writer.saveData(path).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("\x01\x02", 2);
    file.close();

    // The warning appears during start-up, so its answer must be queued before startWith.
    ModalDialog::answerNext(ModalDialog::Right);
    startWith(path);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"The document is damaged"_s);
    QVERIFY(ModalDialog::shown().first().message.contains(u"records may be missing"_s));
    // Both saved groups still load despite the damage warning.
    QCOMPARE(m_controller->store().groups().size(), 2);
}

void MainWindowDocumentTest::unknownBlocksAreToldAndSavedBack()
{
    DataProvider writer;
    writer.loadData({});
    auto group = Group::create();
    group->setName(u"One"_s);
    writer.groups().append(group);
    const QString path = m_dir->filePath(u"later.lfd"_s);
    QVERIFY(writer.saveData(path).ok());
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    // The appended bytes are compared verbatim after saving.
    file.write(QByteArray("\x05\x00\x00\x00Xabcd", 9)); // a block of a kind this version does not know
    file.close();

    // The notice about unknown records comes during start-up, so its answer is queued first.
    ModalDialog::answerNext(ModalDialog::Right);
    startWith(path);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"The document holds records this version does not know"_s);
    QVERIFY(ModalDialog::shown().first().message.contains(u"kept and written back unchanged"_s));
    modifyDocument();
    // The document has a name, so Save writes at once without a panel. The very next line already
    // sees it unmodified.
    action(u"Save"_s)->trigger();
    QVERIFY(!m_controller->store().fileIsModified());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The unknown block is written back at the end of the file with the same bytes.
    QVERIFY(saved.readAll().endsWith(QByteArray("\x05\x00\x00\x00Xabcd", 9)));
}

QTEST_MAIN(MainWindowDocumentTest)
#include "MainWindowDocumentTest.moc"
