// The desktop program itself, started as a process on the offscreen platform, sends to the test
// Postfix and is killed (SIGKILL) in the middle of its run. The document is then opened again in
// another process (this one, through the main window), which recovers the interrupted run as it
// opens; the recipients are sorted and the document saved, and Continue delivers every remaining
// recipient exactly once, each recipient at an address of its own.
#include "tests/integration/MailServerEnvironment.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"

#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/RecordOrder.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpSettingsStore.h"
#include "send/SendingOptions.h"
#include "send/StatusJournal.h"
#include "send/ui/SendingSpeedPanel.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/StartSendingDialog.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <memory>
#include <optional>

#include <signal.h>

using namespace Qt::StringLiterals;

class SendingWindowKilledPostfixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void killedWindowRunIsRecoveredOnOpeningSortedAndContinuedOnce();

private:
    template <typename T> void pressWhenShown(const QString& button, std::function<void(T*)> seen = {})
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, button, seen, poll] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<T*>(widget);
                if (dialog && dialog->isVisible()) {
                    if (seen)
                        seen(dialog);
                    dialog->template findChild<QPushButton*>(button)->click();
                    return;
                }
            }
            QTimer::singleShot(10, this, *poll);
        };
        QTimer::singleShot(0, this, *poll);
    }
    // The recipient names in the subjects of this test's messages in the test mailbox, sorted;
    // a name twice is a recipient sent to twice.
    QStringList received(const QString& marker) const;

    std::optional<MailServerEnvironment> m_env;
};

void SendingWindowKilledPostfixTest::initTestCase()
{
    installLetterBodies();
    m_env = MailServerEnvironment::load();
    if (!m_env)
        QSKIP("The test mail servers are not running (they need root; run through ctest).");
}

QStringList SendingWindowKilledPostfixTest::received(const QString& marker) const
{
    QStringList names;
    QDirIterator files(m_env->value(u"MAILDIR"_s), QDir::Files, QDirIterator::Subdirectories);
    const QByteArray subject = "Subject: " + marker.toLatin1() + ' ';
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(subject))
                names.append(QString::fromLatin1(line.mid(subject.size()).trimmed()));
    }
    names.sort();
    return names;
}

void SendingWindowKilledPostfixTest::killedWindowRunIsRecoveredOnOpeningSortedAndContinuedOnce()
{
    QTemporaryDir home;
    const QString config = home.filePath(u"config"_s);
    const QString settingsFile = config + u"/Letterfall/Letterfall.conf"_s;
    QVERIFY(QDir().mkpath(config + u"/Letterfall"_s));
    QVERIFY(QDir().mkpath(home.filePath(u"tmp"_s)));
    {
        // The account on the plain port without a login, and half a second between messages, so
        // that the kill lands between two of them.
        SettingsFile settings(settingsFile);
        MemorySecretStore secrets;
        SmtpSettingsStore smtp(&settings, &secrets);
        SmtpSettingsInput account;
        account.host = u"127.0.0.1"_s;
        account.port = m_env->value(u"SMTP_PORT"_s);
        account.authType = u"NONE"_s;
        account.tlsType = 0;
        account.reconnect = false;
        QVERIFY(smtp.save(account).ok);
        SendingOptionsStore options(&settings);
        SendingOptions o = SendingOptionsStore::read(settings);
        o.speedValue = 95;
        QVERIFY(options.save(o).isValid());
    }

    // Twelve recipients at addresses of their own; sorted by name they come in reverse.
    const int count = 12;
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    const QString doc = home.filePath(u"campaign.lfd"_s);
    QStringList everyone;
    {
        DataProvider data;
        data.loadData(QString());
        auto group = DocumentBuilder::group(u"Members"_s, u"Sender"_s, u"sender@"_s + m_env->value(u"DOMAIN"_s));
        for (int i = 1; i <= count; ++i) {
            const QString name = QChar(u'a' + count - i) + u"-r%1"_s.arg(i, 2, 10, QChar(u'0'));
            const QString address = m_env->value(u"USER"_s) + u"+r%1@"_s.arg(i) + m_env->value(u"DOMAIN"_s);
            group->recipients().append(DocumentBuilder::recipient(address, name));
            everyone.append(name);
        }
        data.setGroups({group});
        data.setLetters({DocumentBuilder::letter(marker + u" {RECIPIENTNAME}"_s, Letter::TypePlainText,
                                                 LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}."_s))});
        QVERIFY(!data.saveData(doc).failed());
    }
    everyone.sort();

    // The program itself starts the run as the document opens, and is killed once three
    // recipients are settled: between two messages, half a second apart.
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, config);
    environment.insert(u"TMPDIR"_s, home.filePath(u"tmp"_s)); // its own single-instance socket
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    app.setProcessEnvironment(environment);
    app.start(QString::fromUtf8(LETTERFALL_APP_PATH), {u"--send-now"_s, doc});
    QVERIFY(app.waitForStarted());
    const QString journal = StatusJournal::pathFor(doc);
    QElapsedTimer waited;
    waited.start();
    int settled = 0;
    while (settled < 3) {
        QFile file(journal);
        if (file.open(QIODevice::ReadOnly))
            settled = int(file.readAll().count('\n')) - 1;
        QVERIFY2(waited.elapsed() < 60'000, "the program wrote no journal");
        QVERIFY2(app.state() != QProcess::NotRunning, app.readAllStandardError().constData());
        QThread::msleep(5);
    }
    ::kill(pid_t(app.processId()), SIGKILL);
    app.waitForFinished();
    QCOMPARE(app.exitStatus(), QProcess::CrashExit);
    {
        // The document as it was before the run; the journal holds what the run did.
        QFile file(journal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        settled = int(file.readAll().count('\n')) - 1;
        DataProvider before;
        QVERIFY(!before.loadData(doc).failed());
        for (const RecipientPtr& r : before.groups().first()->recipients())
            QCOMPARE(r->status(), Recipient::StatusNotSent);
    }
    QVERIFY(settled >= 3 && settled < count);

    // Opened again in the window of another process: the run is recovered as the document
    // opens, and said so.
    QTemporaryDir userSettings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings.path());
    QSettings().setValue(u"autoOpen"_s, false);
    ModalDialog::clearShown();
    auto controller = std::make_unique<MainController>();
    SendingCommands* sending = controller->services()->sending();
    sending->useStores(std::make_unique<SettingsFile>(settingsFile), std::make_unique<MemorySecretStore>());
    sending->setStepDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    controller->window()->show();
    controller->start();
    QTRY_VERIFY(!controller->documents()->isStartingUp());
    ModalDialog::answerNext(ModalDialog::Right);
    QVERIFY(controller->documents()->openFileFromSystem(doc));
    QTRY_COMPARE(controller->store().nameOfFile(), doc);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"The statuses of an interrupted run were recovered"_s);
    QVERIFY2(ModalDialog::shown().first().message.startsWith(u"The statuses of %1 recipient"_s.arg(settled)),
             qPrintable(ModalDialog::shown().first().message));
    QVERIFY(!QFile::exists(journal));

    // Sorted by name, as the recipient list's column sorts, and saved.
    DataProvider& store = controller->store();
    const GroupPtr group = store.groups().first();
    store.reorderRecipients(group, RecordOrder::recipientsBy(group->recipients(), RecordOrder::RecipientText::Name));
    QCOMPARE(group->recipients().first()->name(), everyone.first());
    QVERIFY(!store.saveCurrentData().failed());
    int sentBefore = 0;
    for (const RecipientPtr& r : group->recipients())
        sentBefore += r->status() == Recipient::StatusSent ? 1 : 0;
    QCOMPARE(sentBefore, settled);

    // Continue, at full speed.
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Right);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [](StartSendingDialog* sheet) {
        sheet->findChild<SendingSpeedPanel*>()->setValues(SendingStartValues::SpeedMaximum, false, 0, 1, 1);
    });
    QString summary;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* dialog) { summary = dialog->message(); });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty() && !sending->isRunning(), 60'000);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    QVERIFY2(summary.startsWith(u"Messages delivered in this run: %1\r"_s.arg(count - settled)), qPrintable(summary));
    for (const RecipientPtr& r : group->recipients())
        QCOMPARE(r->status(), Recipient::StatusSent);

    // Every recipient's letter arrived exactly once.
    QTRY_COMPARE_WITH_TIMEOUT(received(marker), everyone, 30'000);
    controller.reset();
    ModalDialog::clearShown();
}

QTEST_MAIN(SendingWindowKilledPostfixTest)
#include "SendingWindowKilledPostfixTest.moc"
