// The export window opened by the main window's Export command: its choices, the save dialog,
// the run with its progress and result alert, cancel and closing mid-run.
#include "import/ui/ExportDialog.h"
#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainTree.h"
#include "app/MainWindow.h"
#include "app/ServiceCommands.h"
#include "model/ui/ModalDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each test opens the export window through the services' export command on a fresh main
// controller that holds one selected group. It answers the window's file chooser and its result
// alert without a user, then checks the alert recorded and the bytes written.
class ExportDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void exportsTheChosenFormat_data();
    void exportsTheChosenFormat();
    void uncheckingBothKindsDisablesFinish();
    void cancelledSaveDialogKeepsTheOptions();
    void cancelAndCloseMidRunStopTheRun_data();
    void cancelAndCloseMidRunStopTheRun();
    void aFileThatCannotBeWrittenNamesTheReason();

private:
    ExportDialog* openDialog();
    // Looks a widget up by object name inside the open dialog and stops the whole run with qFatal
    // when none matches, so a renamed widget fails at once instead of being dereferenced as null.
    template <typename T> T* child(const QString& name) const
    {
        T* widget = m_dialog->findChild<T*>(name);
        if (!widget)
            qFatal("no %s", qPrintable(name));
        return widget;
    }

    // Holds the INI settings and every exported file, so nothing outside it is touched.
    QTemporaryDir m_dir;
    std::unique_ptr<MainController> m_controller;
    GroupPtr m_group;
    // Set by openDialog and not owned here: the dialog goes away after its result alert, which is
    // why the tests watch it through a QPointer.
    ExportDialog* m_dialog = nullptr;
    // The path the dialog suggested to its chooser, kept to check which folder the chooser starts
    // in.
    QString m_suggested;
};

// Settings are INI files under the temporary folder, so the tests never read or write the user's
// own settings.
void ExportDialogTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
}

// Settings are cleared and autoOpen is off so start() comes up without a document, and the wait
// lets start-up finish before the group is installed. clearShown empties the record of alerts that
// each test inspects.
void ExportDialogTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    m_controller->window()->show();
    m_controller->start();
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());

    // Ann is enabled and has a name holding a comma and quotes; Bob is disabled and has no name,
    // so the formats differ in quoting and in which recipients are written.
    m_group = Group::create();
    m_group->setName(u"Friends"_s);
    for (const auto& [address, name, enabled] :
         {std::tuple{u"ann@x.com"_s, u"Ann, \"A\""_s, true}, std::tuple{u"bob@x.com"_s, QString(), false}}) {
        auto recipient = Recipient::create();
        recipient->setAddress(address);
        recipient->setName(name);
        recipient->setEnabled(enabled);
        m_group->recipients().append(recipient);
    }
    m_controller->store().groups() = {m_group};
    // initialize runs only after the store holds the group, and selecting the group in the tree
    // makes the suggested file name Friends.
    m_controller->initialize();
    m_controller->tree()->setSelectedObject({MainTree::GroupItem, m_group});
}

void ExportDialogTest::cleanup()
{
    // Destroying the controller closes anything left open; every answer queued with answerNext
    // must then have been used, or an expected alert never appeared.
    m_controller.reset();
    QCOMPARE(ModalDialog::pendingAnswers(), 0);
    ModalDialog::stopRecording();
}

ExportDialog* ExportDialogTest::openDialog()
{
    // The chooser returns out- plus the suggested base name in the temporary folder and no
    // extension, so a suggestion of Friends.txt gives out-Friends. The expected names show that
    // the dialog adds .txt or .csv itself.
    m_controller->services()->exportData();
    m_dialog = m_controller->window()->findChild<ExportDialog*>();
    if (m_dialog)
        m_dialog->setFileChooser([this](QWidget*, const QString& suggested, const QString&) {
            m_suggested = suggested;
            return m_dir.filePath(u"out-"_s + QFileInfo(suggested).completeBaseName());
        });
    return m_dialog;
}

void ExportDialogTest::exportsTheChosenFormat_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // TAB export is UTF-16 big-endian: the FE FF byte order mark, then a zero byte before each
    // ASCII character, which is why the loop appends '\0' before the character.
    QByteArray tab("\xFE\xFF", 2);
    for (const char c : QByteArray("ann@x.com\tAnn, \"A\"\n"))
        tab.append('\0').append(c);
    QTest::newRow("TAB, enabled only") << u"tabRadioButton"_s << false << false << u"out-Friends.txt"_s << tab;
    // Standard CSV with the mark starts with the UTF-8 byte order mark. It quotes the name because
    // of its comma and doubles its inner quotes, ends lines with CR LF, and leaves a trailing
    // comma for Bob's empty name.
    QTest::newRow("standard CSV with mark") << u"standardCsvRadioButton"_s << true << true << u"out-Friends.csv"_s
                                            << QByteArray("\xEF\xBB\xBF"
                                                          "ann@x.com,\"Ann, \"\"A\"\"\"\r\nbob@x.com,\r\n");
}

void ExportDialogTest::exportsTheChosenFormat()
{
    QFETCH(QString, radio);
    QFETCH(bool, mark);
    QFETCH(bool, disabled);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QVERIFY(openDialog());
    QPointer<ExportDialog> dialog = m_dialog;
    // Defaults before any click: TAB is chosen and the byte order mark box is disabled while TAB
    // is chosen.
    QVERIFY(child<QRadioButton>(u"tabRadioButton"_s)->isChecked());
    QVERIFY(!child<QCheckBox>(u"byteOrderMarkCheckBox"_s)->isEnabled());
    child<QRadioButton>(radio)->click();
    if (mark)
        child<QCheckBox>(u"byteOrderMarkCheckBox"_s)->click();
    // Clicking the disabled box leaves Bob out, so the TAB row expects a count of 1 and the CSV
    // row, which does not click it, expects 2.
    if (!disabled)
        child<QCheckBox>(u"disabledCheckBox"_s)->click();
    // Queued before Finish, so the modal result alert is answered as soon as it appears.
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(u"finishPushButton"_s)->click();
    QTRY_VERIFY(dialog.isNull()); // closes after its result alert
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Exporting completed successfully"_s);
    // The chooser opens where the document lives; a document not saved yet lives nowhere, so home.
    QCOMPARE(QFileInfo(m_suggested).absolutePath(), QDir::homePath());
    QCOMPARE(ModalDialog::shown().first().message,
             u"The total number of exported recipients is: %1"_s.arg(disabled ? 2 : 1));
    QFile written(m_dir.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bytes);
    QVERIFY(!m_controller->store().fileIsModified());
}

// Finish stays enabled while either the enabled or the disabled box is checked and is disabled
// when both are off. Cancel then closes the window without any alert.
void ExportDialogTest::uncheckingBothKindsDisablesFinish()
{
    QVERIFY(openDialog());
    auto* finish = child<QPushButton>(u"finishPushButton"_s);
    child<QCheckBox>(u"enabledCheckBox"_s)->click();
    QVERIFY(finish->isEnabled());
    child<QCheckBox>(u"disabledCheckBox"_s)->click();
    QVERIFY(!finish->isEnabled());
    child<QCheckBox>(u"disabledCheckBox"_s)->click();
    QVERIFY(finish->isEnabled());
    child<QPushButton>(u"cancelPushButton"_s)->click();
    QTRY_VERIFY(!m_controller->window()->findChild<ExportDialog*>());
    QVERIFY(ModalDialog::shown().isEmpty());
}

void ExportDialogTest::cancelledSaveDialogKeepsTheOptions()
{
    QVERIFY(openDialog());
    // An empty path from the chooser counts as cancelling: the window stays open with the CSV
    // choice, and no run starts.
    m_dialog->setFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    child<QRadioButton>(u"csvRadioButton"_s)->click();
    child<QPushButton>(u"finishPushButton"_s)->click();
    QVERIFY(m_dialog->isVisible());
    QVERIFY(child<QRadioButton>(u"csvRadioButton"_s)->isChecked());
    QVERIFY(!m_dialog->run().isRunning());
    m_dialog->reject();
}

void ExportDialogTest::cancelAndCloseMidRunStopTheRun_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window closed") << true;
}

// A large group keeps the run going long enough to be stopped; the stop is asked for from the
// first progress report, so it always lands mid-run.
void ExportDialogTest::cancelAndCloseMidRunStopTheRun()
{
    QFETCH(bool, close);
    RecipientList many;
    for (int i = 0; i < 200000; ++i) {
        auto recipient = Recipient::create();
        recipient->setAddress(u"r%1@example.com"_s.arg(i));
        many.append(recipient);
    }
    m_group->recipients() = many;
    QVERIFY(openDialog());
    QPointer<ExportDialog> dialog = m_dialog;
    bool asked = false;
    // Only the first progress report below 100 percent asks for the stop; asked keeps later
    // reports from asking again.
    connect(&m_dialog->run().progress(), &RunProgress::progressChanged, m_dialog, [&] {
        if (asked || m_dialog->run().progress().percent() >= 100)
            return;
        asked = true;
        if (close)
            m_dialog->close();
        else
            child<QPushButton>(u"cancelPushButton"_s)->click();
    });
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(u"finishPushButton"_s)->click();
    // The long timeout covers 200000 recipients. The window must go away after Cancel and after
    // closing alike, showing one aborted alert.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 20000);
    QVERIFY(asked);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Exporting aborted by user"_s);
}

void ExportDialogTest::aFileThatCannotBeWrittenNamesTheReason()
{
    QVERIFY(openDialog());
    QPointer<ExportDialog> dialog = m_dialog;
    // These folders do not exist under the temporary folder, so the file cannot be opened. The
    // critical alert must name the path.
    const QString path = m_dir.filePath(u"no/such/folder/out.txt"_s);
    m_dialog->setFileChooser([&](QWidget*, const QString&, const QString&) { return path; });
    ModalDialog::answerNext(ModalDialog::Right);
    child<QPushButton>(u"finishPushButton"_s)->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Exporting failed"_s);
    QVERIFY(ModalDialog::shown().first().message.contains(path));
    QVERIFY(ModalDialog::shown().first().critical);
}

QTEST_MAIN(ExportDialogTest)
#include "ExportDialogTest.moc"
