// Starting a run from the main window without a server: the start sheet shows what the Options
// window stored last, and a document whose recipients all had the letters is not sent to again
// without asking.
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"

#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "send/ui/OptionsDialog.h"
#include "send/ui/SendingSpeedPanel.h"
#include "send/ui/StartSendingDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Start-sheet tests with a server that is never reached; dialogs are answered through whenShown
// while the code under test waits in their loops.
class SendingStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void theStartSheetShowsWhatTheOptionsStored();
    void anAllSentDocumentAsksBeforeSendingToAllAgain();

private:
    // Runs act on the dialog of type T as soon as it is shown.
    template <typename T> void whenShown(std::function<void(T*)> act)
    {
        // Held in a shared pointer so the lambda can reschedule itself; each pending timer keeps
        // the function alive through its captured copy.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, act, poll, generation = m_generation] {
            // The generation is fixed when polling starts; cleanup raises m_generation, so a poll
            // left from a finished test stops instead of acting on the next test's dialog.
            if (generation != m_generation)
                return;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // A dialog can be a top-level widget and still be hidden; only a visible one is
                // acted on.
                if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) {
                    act(dialog);
                    return;
                }
            }
            // Not shown yet: tries again in 10 ms, with no limit other than the generation check.
            QTimer::singleShot(10, this, *poll);
        };
        // The first try waits for the event loop to turn, which for a modal dialog happens inside
        // its own loop once it is open.
        QTimer::singleShot(0, this, *poll);
    }

    // Raised by cleanup; polls started under an older value stop.
    int m_generation = 0;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainController> m_controller;
};

void SendingStartTest::initTestCase()
{
    installLetterBodies();
}

void SendingStartTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // QSettings now writes to the temporary directory instead of the user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->path());
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    m_controller = std::make_unique<MainController>();
    auto settings = std::make_unique<QSettings>(m_dir->filePath(u"sending.ini"_s), QSettings::IniFormat);
    // A server that is never reached: no test here sends.
    settings->setValue(u"smtpHost"_s, u"127.0.0.1"_s);
    settings->setValue(u"smtpPort"_s, u"9"_s);
    settings->setValue(u"authType"_s, u"NONE"_s);
    // The sending commands read their settings from sending.ini in the temporary directory and
    // keep secrets in memory.
    m_controller->services()->sending()->useStores(std::make_unique<SettingsFile>(m_dir->filePath(u"sending.ini"_s)),
                                                   std::make_unique<MemorySecretStore>());
    m_controller->services()->sending()->setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    m_controller->window()->show();
    m_controller->start();
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());
}

void SendingStartTest::cleanup()
{
    ++m_generation;
    m_controller.reset();
    ModalDialog::clearShown();
}

void SendingStartTest::theStartSheetShowsWhatTheOptionsStored()
{
    SendingCommands* sending = m_controller->services()->sending();
    QString shown;
    // Records the speed panel as "speed throttle count delay units" with throttle as 0 or 1, then
    // cancels so no run starts; the last check confirms none is running.
    const auto sheetValues = [&shown](StartSendingDialog* sheet) {
        const SendingSpeedPanel* panel = sheet->speedPanel();
        shown = u"%1 %2 %3 %4 %5"_s.arg(panel->speed())
                    .arg(int(panel->throttleEnabled()))
                    .arg(panel->throttleCount())
                    .arg(panel->throttleDelay())
                    .arg(panel->throttleUnits());
        sheet->findChild<QPushButton*>(u"cancelPushButton"_s)->click();
    };
    whenShown<StartSendingDialog>(sheetValues);
    sending->startSending();
    // Before any Options change the sheet shows speed 100, throttling off, count 1, delay 1, units
    // index 0.
    QCOMPARE(shown, u"100 0 1 1 0"_s);

    // Twice over: the sheet follows every change, not only the first.
    struct Change
    {
        int speed;
        QString count;
        QString pause;
        int units;
    };
    // Two sets with different values, so the second check cannot pass on values left from the
    // first.
    const Change changes[] = {{60, u"25"_s, u"3"_s, 1}, {85, u"7"_s, u"2"_s, 2}};
    for (const Change& change : changes) {
        // Copied into locals so the [=] lambda holds its own values once the loop moves on.
        const int speed = change.speed;
        const QString count = change.count;
        const QString pause = change.pause;
        const int units = change.units;
        whenShown<OptionsDialog>([=](OptionsDialog* dialog) {
            dialog->findChild<QSlider*>(u"speedSlider"_s)->setValue(speed);
            auto* throttle = dialog->findChild<QCheckBox*>(u"throttlingCheckBox"_s);
            // A click toggles the box, so it is clicked only when unchecked; in the second pass it
            // may already be checked from the first.
            if (!throttle->isChecked())
                throttle->click();
            dialog->findChild<QLineEdit*>(u"countLineEdit"_s)->setText(count);
            dialog->findChild<QLineEdit*>(u"pauseLineEdit"_s)->setText(pause);
            dialog->findChild<QComboBox*>(u"periodComboBox"_s)->setCurrentIndex(units);
            dialog->findChild<QPushButton*>(u"okPushButton"_s)->click();
        });
        // Runs the Options window; the handler queued above fills it in and presses OK from inside
        // it.
        sending->openOptions();
        shown.clear();
        whenShown<StartSendingDialog>(sheetValues);
        sending->startSending();
        // For the first change this expects "60 1 25 3 1"; arg(count, pause) fills %2 and %3 in
        // one call.
        QCOMPARE(shown, u"%1 1 %2 %3 %4"_s.arg(speed).arg(count, pause).arg(units));
    }
    QVERIFY(!sending->isRunning());
}

void SendingStartTest::anAllSentDocumentAsksBeforeSendingToAllAgain()
{
    DataProvider& store = m_controller->store();
    auto group = DocumentBuilder::group(u"Members"_s, u"Sender"_s, u"sender@example.test"_s);
    for (const QString& address : {u"ann@example.test"_s, u"bob@example.test"_s}) {
        // The name is the part before the @, so "ann" and "bob", and both are marked sent.
        group->recipients().append(DocumentBuilder::recipient(address, address.section(u'@', 0, 0)));
        group->recipients().last()->setStatus(Recipient::StatusSent);
    }
    store.groups().append(group);
    store.letters().append(DocumentBuilder::letter(u"Hello"_s, Letter::TypePlainText,
                                                   LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}."_s)));
    QVERIFY(!store.saveData(m_dir->filePath(u"all-sent.bxm"_s)).failed());
    m_controller->initialize();

    SendingCommands* sending = m_controller->services()->sending();
    whenShown<StartSendingDialog>(
        [](StartSendingDialog* sheet) { sheet->findChild<QPushButton*>(u"startPushButton"_s)->click(); });
    // Pre-answers that question with the middle button, which the checks below show is Cancel.
    ModalDialog::answerNext(ModalDialog::Middle);
    sending->startSending();
    QTRY_VERIFY(!sending->isRunning());
    // Asked, with Anew as the way on and no Continue that would send nobody; cancelled, nothing
    // changed.
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    QCOMPARE(ModalDialog::shown().first().right, u"Anew"_s);
    // The left button, which would be Continue, is absent, as nobody is left to send to.
    QVERIFY(ModalDialog::shown().first().left.isEmpty());
    QCOMPARE(ModalDialog::shown().first().middle, u"Cancel"_s);
    for (const RecipientPtr& r : store.groups().first()->recipients())
        QCOMPARE(r->status(), Recipient::StatusSent);
}

QTEST_MAIN(SendingStartTest)
#include "SendingStartTest.moc"
