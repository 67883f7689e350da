// A campaign sent from the main window to the test Postfix: the start sheet, the progress
// window, the summary with a refused recipient and its reply, Continue, the reset, a server
// certificate the system does not trust (trusted or refused from the window), throttling on a
// fake clock, and runs interrupted by Cancel, by Quit and by a crash, then continued without
// sending anyone twice. Throughout, a check watches that nothing reached from the run's or the
// engine's own steps waits for events (a modal exec(), a local event loop).
#include "tests/integration/MailServerEnvironment.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/widget/PostfixAccountSetUp.h"

#include "app/FileCommands.h"
#include "app/MainController.h"
#include "app/MainWindow.h"
#include "app/SendingCommands.h"
#include "app/ServiceCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/ui/ModalDialog.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/CertificateTrustDialog.h"
#include "send/SendingCallStack.h"
#include "send/SendingRun.h"
#include "send/SendingStartValues.h"
#include "send/ui/SendingProgressDialog.h"
#include "send/ui/SendingSpeedPanel.h"
#include "send/ui/SendingSummaryDialog.h"
#include "send/ui/StartSendingDialog.h"
#include "tests/support/send/SendingFakes.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class SendingWindowsPostfixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sendsFromTheWindowReportsTheRefusalAndContinues();
    void resetMarksEveryoneNotSent();
    void untrustedCertificateTrustedFromTheWindowThenDelivered();
    void untrustedCertificateRefusedChangesNothing();
    void anewRefusedAtTheLoginChangesNothing();
    void throttlingPausesShowTheirShare();
    void cancelKeepsSettledStatusesAndContinueSendsTheRest();
    void crashedRunContinuesWithoutSendingTwice();
    void quitDuringRunAsksThenStopsAndSaves();

private:
    // Presses a button of the dialog of type T as soon as it is shown; what it saw goes to seen.
    template <typename T> void pressWhenShown(const QString& button, std::function<void(T*)> seen = {})
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, button, seen, poll, generation = m_pollGeneration] {
            // A dialog that never came does not outlive its test.
            if (generation != m_pollGeneration)
                return;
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
    QString statuses() const;
    // The account on the implicit TLS port, with only the system's authorities trusted: the test
    // server's certificate is then not trusted.
    void useUntrustedServer();
    // Four recipients that the server takes, all at the test mailbox: Ann, Bob, Cid, Dan.
    void useFourMembers();
    // Starts a run that pauses for an hour after two messages, and waits for the pause.
    void startRunPausedAfterTwo();
    // The recipient names in the subjects of this test's messages in the test mailbox, sorted.
    QStringList received() const;

    int m_pollGeneration = 0;
    // The event loop went idle inside a step of the run or the engine.
    int m_blockedInRun = 0;
    QMetaObject::Connection m_blockCheck;
    std::optional<MailServerEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainController> m_controller;
    QString m_path;
    QString m_marker;
};

void SendingWindowsPostfixTest::initTestCase()
{
    installLetterBodies();
    m_env = MailServerEnvironment::load();
    if (!m_env)
        QSKIP("The test mail servers are not running (they need root; run through ctest).");
}

void SendingWindowsPostfixTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_controller = PostfixAccountSetUp::mainControllerWithAccount(*m_env, *m_dir);
    QVERIFY(m_controller);
    m_controller->services()->sending()->setStepDelays(0ms, 0ms);
    m_controller->window()->show();
    m_controller->start();
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());

    // One group: the test mailbox, an address the server does not know, the mailbox again.
    DataProvider& store = m_controller->store();
    const QString domain = m_env->value(u"DOMAIN"_s);
    auto group = DocumentBuilder::group(u"Members"_s, u"Sender"_s, u"sender@"_s + domain);
    group->recipients().append(DocumentBuilder::recipient(m_env->value(u"ADDRESS"_s), u"Ann"_s));
    group->recipients().append(DocumentBuilder::recipient(u"nobody@"_s + domain, u"Nobody"_s));
    group->recipients().append(DocumentBuilder::recipient(m_env->value(u"ADDRESS"_s), u"Bob"_s));
    store.groups().append(group);
    m_marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
    store.letters().append(DocumentBuilder::letter(m_marker + u" {RECIPIENTNAME}"_s, Letter::TypePlainText,
                                                   LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}."_s)));
    m_path = m_dir->filePath(u"campaign.bxm"_s);
    QVERIFY(!store.saveData(m_path).failed());
    m_controller->initialize();

    // Any event loop that waits (a dialog's exec(), a QEventLoop) goes idle through the
    // dispatcher: inside a step of the run, that is a nested loop in the run's call stack.
    m_blockedInRun = 0;
    m_blockCheck = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (SendingCallStack::depth() > 0)
            ++m_blockedInRun;
    });
}

void SendingWindowsPostfixTest::cleanup()
{
    disconnect(m_blockCheck);
    QCOMPARE(m_blockedInRun, 0);
    ++m_pollGeneration;
    m_controller.reset();
    ModalDialog::clearShown();
}

QString SendingWindowsPostfixTest::statuses() const
{
    QString result;
    for (const RecipientPtr& r : m_controller->store().groups().first()->recipients())
        result += QChar::fromLatin1(r->status());
    return result;
}

void SendingWindowsPostfixTest::sendsFromTheWindowReportsTheRefusalAndContinues()
{
    SendingCommands* sending = m_controller->services()->sending();
    QString sheetTitle;
    QString sheetDescription;
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [&](StartSendingDialog* sheet) {
        sheetTitle = sheet->findChild<QLabel*>(u"titleLabel"_s)->text();
        sheetDescription = sheet->findChild<QLabel*>(u"descriptionLabel"_s)->text();
    });
    QString summaryTitle;
    QString summaryMessage;
    QString summaryRead;
    QStringList failureRows;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s, [&](SendingSummaryDialog* summary) {
        summaryTitle = summary->title();
        summaryMessage = summary->message();
        summaryRead = QAccessible::queryAccessibleInterface(summary->findChild<QLabel*>(u"countsLabel"_s))
                          ->text(QAccessible::Description);
        QTableWidget* table = summary->failureTable();
        for (int row = 0; table && row < table->rowCount(); ++row)
            failureRows.append(table->item(row, 0)->text() + u" | "_s + table->item(row, 2)->text() + u" | "_s +
                               table->item(row, 3)->text());
    });
    sending->startSending();
    QCOMPARE(sheetTitle, u"Do you want to start sending now?"_s);
    // The sheet names the recipients and the server before the person starts.
    QVERIFY2(sheetDescription.startsWith(u"3 recipient(s) to send to. The messages go through 127.0.0.1, port "_s),
             qPrintable(sheetDescription));
    QVERIFY(sending->isRunning());
    // The event loop turns while the messages go out: the window waits here, it does not block.
    SendingProgressDialog* progress = sending->progressDialog();
    QVERIFY(progress);
    QCOMPARE(progress->title(), u"Delivering email messages to your recipients"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!sending->isRunning(), 60'000);

    // A refusal is never reported as success; what the run did comes before the document's totals.
    QCOMPARE(summaryTitle, u"Sending completed with 1 failed"_s);
    QCOMPARE(summaryMessage, u"Messages delivered in this run: 2\rMessages refused in this run: 1\r"
                             u"Messages not tried in this run: 0\rNumber of recipients: 3\rSuccessful recipients: 2\r"
                             u"Unprocessed recipients: 0\rFaulty recipients: 1"_s);
    QCOMPARE(summaryRead, QString(summaryMessage).replace(u'\r', u'\n'));
    QCOMPARE(failureRows.size(), 1);
    QVERIFY2(failureRows.first().startsWith(u"Nobody <nobody@"_s), qPrintable(failureRows.first()));
    QVERIFY2(failureRows.first().contains(u"550"_s), qPrintable(failureRows.first()));
    QVERIFY2(failureRows.first().endsWith(u"will fail again"_s), qPrintable(failureRows.first()));
    QCOMPARE(statuses(), u"SFS"_s);
    // The run saved the document and left no journal.
    QVERIFY(!QFile::exists(m_path + u".journal"_s));
    DataProvider reread;
    QVERIFY(!reread.loadData(m_path).failed());
    QCOMPARE(QChar::fromLatin1(reread.groups().first()->recipients().at(1)->status()), u'F');

    // Start again: some were sent, so the run asks; Continue sends only to the failed one.
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Right);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s);
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s, [&](SendingSummaryDialog* summary) {
        summaryTitle = summary->title();
        summaryMessage = summary->message();
    });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!sending->isRunning(), 60'000);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    QCOMPARE(ModalDialog::shown().first().right, u"Continue"_s);
    QCOMPARE(ModalDialog::shown().first().left, u"Anew"_s);
    QCOMPARE(ModalDialog::shown().first().middle, u"Cancel"_s);
    // The question gives the counts and says what Anew would do to those who have the letters.
    const QString question = ModalDialog::shown().first().message;
    QVERIFY2(question.startsWith(u"2 of 3 recipients have the letters already, 1 failed and 0 have not been tried "
                                 u"yet.\n\nClick the Continue button to send to the 1 recipient(s) who do"_s),
             qPrintable(question));
    QVERIFY2(question.contains(u"the 2 who have the letters already get them a second time"_s), qPrintable(question));
    // Only the failed recipient was tried, and failed again: this run delivered nothing.
    QCOMPARE(summaryMessage, u"Messages delivered in this run: 0\rMessages refused in this run: 1\r"
                             u"Messages not tried in this run: 0\rNumber of recipients: 3\rSuccessful recipients: 2\r"
                             u"Unprocessed recipients: 0\rFaulty recipients: 1"_s);
    QCOMPARE(summaryTitle, u"Sending completed with 1 failed"_s);
    QCOMPARE(statuses(), u"SFS"_s);
}

void SendingWindowsPostfixTest::resetMarksEveryoneNotSent()
{
    for (const RecipientPtr& r : m_controller->store().groups().first()->recipients())
        r->setStatus(Recipient::StatusSent);
    SendingCommands* sending = m_controller->services()->sending();
    sending->resetAttributes();
    // The window does not wait for the reset: it closes by itself once "Done" was shown.
    QCOMPARE(statuses(), u"UUU"_s);
    QVERIFY(m_controller->store().fileIsModified());
    QTRY_VERIFY(!sending->isRunning());
}

void SendingWindowsPostfixTest::useUntrustedServer()
{
    SendingCommands* sending = m_controller->services()->sending();
    SmtpSettingsInput account;
    account.host = u"127.0.0.1"_s;
    account.port = m_env->value(u"SMTPS_PORT"_s);
    account.authType = u"PLAIN"_s;
    account.user = m_env->value(u"USER"_s);
    account.password = m_env->value(u"PASSWORD"_s);
    account.tlsType = 1;
    account.reconnect = false;
    QVERIFY(sending->smtp().save(account).ok);
    sending->setExtraCaCertificates({});
}

void SendingWindowsPostfixTest::untrustedCertificateTrustedFromTheWindowThenDelivered()
{
    // Sent in part before; the user starts anew, which holds for the run after the trust too.
    DataProvider& store = m_controller->store();
    store.groups().first()->recipients().at(0)->setStatus(Recipient::StatusSent);
    store.groups().first()->recipients().at(1)->setStatus(Recipient::StatusFailed);
    QVERIFY(!store.saveData(m_path).failed());
    useUntrustedServer();
    SendingCommands* sending = m_controller->services()->sending();
    ModalDialog::answerNext(ModalDialog::Left);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s);
    QString shownFingerprint;
    QString shownIssuedTo;
    pressWhenShown<CertificateTrustDialog>(u"trustPushButton"_s, [&](CertificateTrustDialog* dialog) {
        shownFingerprint = dialog->findChild<QLabel*>(u"fingerprintLabel"_s)->text();
        shownIssuedTo = dialog->findChild<QLabel*>(u"issuedToLabel"_s)->text();
    });
    QString summaryMessage;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* summary) { summaryMessage = summary->message(); });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!summaryMessage.isEmpty() && !sending->isRunning(), 60'000);

    const QString fingerprint = m_env->value(u"SERVER_FINGERPRINT"_s);
    QCOMPARE(shownFingerprint.remove(u':').toLower(), fingerprint);
    QVERIFY(shownIssuedTo.contains(u"localhost"_s));
    // Pinned for this host and port, and the run went out once trusted: the summary is the
    // second run's, which delivered everyone the server takes, anew without asking again.
    QCOMPARE(sending->smtp().current().trustedFingerprint(), fingerprint);
    QCOMPARE(summaryMessage, u"Messages delivered in this run: 2\rMessages refused in this run: 1\r"
                             u"Messages not tried in this run: 0\rNumber of recipients: 3\rSuccessful recipients: 2\r"
                             u"Unprocessed recipients: 0\rFaulty recipients: 1"_s);
    QCOMPARE(statuses(), u"SFS"_s);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
}

void SendingWindowsPostfixTest::untrustedCertificateRefusedChangesNothing()
{
    // A campaign sent in part; the user starts it anew, and then refuses the certificate.
    DataProvider& store = m_controller->store();
    const QList<RecipientPtr>& recipients = store.groups().first()->recipients();
    recipients.at(0)->setStatus(Recipient::StatusSent);
    recipients.at(1)->setStatus(Recipient::StatusFailed);
    QVERIFY(!store.saveData(m_path).failed());
    useUntrustedServer();
    SendingCommands* sending = m_controller->services()->sending();
    const qint64 logStart = m_env->postfixLogSize();
    ModalDialog::answerNext(ModalDialog::Left);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s);
    bool asked = false;
    pressWhenShown<CertificateTrustDialog>(u"cancelPushButton"_s, [&](CertificateTrustDialog*) { asked = true; });
    bool summaryShown = false;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s, [&](SendingSummaryDialog*) { summaryShown = true; });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(asked && !sending->isRunning(), 60'000);

    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    // Nothing was sent anew, so the statuses Anew had reset are back, in the file too.
    QCOMPARE(statuses(), u"SFU"_s);
    QVERIFY(!store.fileIsModified());
    DataProvider reread;
    QVERIFY(!reread.loadData(m_path).failed());
    QCOMPARE(reread.groups().first()->recipients().at(0)->status(), Recipient::StatusSent);
    QCOMPARE(reread.groups().first()->recipients().at(1)->status(), Recipient::StatusFailed);
    QVERIFY(sending->smtp().current().trustedFingerprints.isEmpty());
    QVERIFY(!QFile::exists(m_path + u".journal"_s));
    QVERIFY(!m_env->postfixLog(logStart).contains("from=<"));
    // Nothing went out, so there is nothing to sum up.
    QVERIFY(!summaryShown);
}

void SendingWindowsPostfixTest::anewRefusedAtTheLoginChangesNothing()
{
    // Sent in part before; the user starts anew with a password the server refuses.
    DataProvider& store = m_controller->store();
    store.groups().first()->recipients().at(0)->setStatus(Recipient::StatusSent);
    store.groups().first()->recipients().at(1)->setStatus(Recipient::StatusFailed);
    QVERIFY(!store.saveData(m_path).failed());
    SendingCommands* sending = m_controller->services()->sending();
    SmtpSettingsInput account;
    account.host = u"127.0.0.1"_s;
    account.port = m_env->value(u"SUBMISSION_PORT"_s);
    account.authType = u"PLAIN"_s;
    account.user = m_env->value(u"USER"_s);
    account.password = u"not-the-password"_s;
    account.tlsType = 2;
    account.reconnect = false;
    QVERIFY(sending->smtp().save(account).ok);
    ModalDialog::answerNext(ModalDialog::Left);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s);
    QString summaryTitle;
    QString summaryMessage;
    QString summaryText;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s, [&](SendingSummaryDialog* summary) {
        summaryTitle = summary->title();
        summaryMessage = summary->message();
        summaryText = summary->findChild<QLabel*>(u"countsLabel"_s)->text();
    });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!summaryMessage.isEmpty() && !sending->isRunning(), 60'000);

    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    QCOMPARE(summaryTitle, u"Sending failed"_s);
    QCOMPARE(summaryMessage, u"Messages delivered in this run: 0\rMessages refused in this run: 0\r"
                             u"Messages not tried in this run: 3\rNumber of recipients: 3\rSuccessful recipients: 1\r"
                             u"Unprocessed recipients: 1\rFaulty recipients: 1"_s);
    QVERIFY2(summaryText.endsWith(u"every status is as it was before Anew."_s), qPrintable(summaryText));
    QCOMPARE(statuses(), u"SFU"_s);
    QVERIFY(!store.fileIsModified());
    DataProvider reread;
    QVERIFY(!reread.loadData(m_path).failed());
    QCOMPARE(reread.groups().first()->recipients().at(0)->status(), Recipient::StatusSent);
    QCOMPARE(reread.groups().first()->recipients().at(1)->status(), Recipient::StatusFailed);
    QVERIFY(!QFile::exists(m_path + u".journal"_s));
}

void SendingWindowsPostfixTest::useFourMembers()
{
    DataProvider& store = m_controller->store();
    QList<RecipientPtr>& recipients = store.groups().first()->recipients();
    recipients.clear();
    for (const QString& name : {u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dan"_s})
        recipients.append(DocumentBuilder::recipient(m_env->value(u"ADDRESS"_s), name));
    QVERIFY(!store.saveData(m_path).failed());
    m_controller->initialize();
}

void SendingWindowsPostfixTest::startRunPausedAfterTwo()
{
    useFourMembers();
    SendingCommands* sending = m_controller->services()->sending();
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [](StartSendingDialog* sheet) {
        sheet->findChild<SendingSpeedPanel*>()->setValues(SendingStartValues::SpeedMaximum, true, 2, 2, 1);
    });
    sending->startSending();
    QVERIFY(sending->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(sending->progressDialog()->status().startsWith(u"Paused for throttling"_s), 60'000);
    QCOMPARE(statuses(), u"SSUU"_s);
}

QStringList SendingWindowsPostfixTest::received() const
{
    QStringList names;
    QDirIterator files(m_env->value(u"MAILDIR"_s), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray subject = "Subject: " + m_marker.toLatin1() + ' ';
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(subject))
                names.append(QString::fromLatin1(line.mid(subject.size()).trimmed()));
        }
    }
    names.sort();
    return names;
}

void SendingWindowsPostfixTest::throttlingPausesShowTheirShare()
{
    useFourMembers();
    FakeSendingClock clock;
    SendingCommands* sending = m_controller->services()->sending();
    sending->setClock(&clock);
    // Two messages, then a pause of four seconds.
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [](StartSendingDialog* sheet) {
        sheet->findChild<SendingSpeedPanel*>()->setValues(SendingStartValues::SpeedMaximum, true, 0, 2, 4);
    });
    QString summaryMessage;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* summary) { summaryMessage = summary->message(); });
    sending->startSending();
    SendingProgressDialog* progress = sending->progressDialog();
    clock.advance(0); // the first message
    QTRY_COMPARE_WITH_TIMEOUT(progress->status(), u"Paused for throttling [0%]"_s, 60'000);
    QCOMPARE(statuses(), u"SSUU"_s);
    QStringList shares;
    for (int second = 1; second <= 3; ++second) {
        clock.advance(1000);
        shares.append(progress->status());
    }
    QCOMPARE(shares, (QStringList{u"Paused for throttling [25%]"_s, u"Paused for throttling [50%]"_s,
                                  u"Paused for throttling [75%]"_s}));
    QCOMPARE(statuses(), u"SSUU"_s);
    clock.advance(1000);
    QTRY_COMPARE_WITH_TIMEOUT(progress->status(), u"Finished"_s, 60'000);
    clock.advance(0); // the summary
    QTRY_VERIFY_WITH_TIMEOUT(!summaryMessage.isEmpty() && !sending->isRunning(), 10'000);
    QCOMPARE(statuses(), u"SSSS"_s);
    QVERIFY(summaryMessage.startsWith(u"Messages delivered in this run: 4\r"_s));
    sending->setClock(nullptr);
}

void SendingWindowsPostfixTest::cancelKeepsSettledStatusesAndContinueSendsTheRest()
{
    startRunPausedAfterTwo();
    SendingCommands* sending = m_controller->services()->sending();
    QString summaryTitle;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* summary) { summaryTitle = summary->title(); });
    sending->progressDialog()->findChild<QPushButton*>(u"cancelPushButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!summaryTitle.isEmpty() && !sending->isRunning(), 30'000);
    QCOMPARE(summaryTitle, u"Sending aborted by user"_s);
    QCOMPARE(statuses(), u"SSUU"_s);
    DataProvider reread;
    QVERIFY(!reread.loadData(m_path).failed());
    QCOMPARE(reread.groups().first()->recipients().at(1)->status(), Recipient::StatusSent);
    QCOMPARE(reread.groups().first()->recipients().at(2)->status(), Recipient::StatusNotSent);

    // Continue: only Cid and Dan are sent.
    ModalDialog::answerNext(ModalDialog::Right);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [](StartSendingDialog* sheet) {
        sheet->findChild<SendingSpeedPanel*>()->setValues(SendingStartValues::SpeedMaximum, false, 0, 1, 1);
    });
    QString summaryMessage;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* summary) { summaryMessage = summary->message(); });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!summaryMessage.isEmpty() && !sending->isRunning(), 60'000);
    QVERIFY(summaryMessage.startsWith(u"Messages delivered in this run: 2\r"_s));
    QCOMPARE(statuses(), u"SSSS"_s);
    const QStringList everyone{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dan"_s};
    QTRY_COMPARE_WITH_TIMEOUT(received(), everyone, 30'000);
}

void SendingWindowsPostfixTest::crashedRunContinuesWithoutSendingTwice()
{
    startRunPausedAfterTwo();
    // What a crash now would leave: the document as saved before the run, and the journal of the
    // two recipients settled since.
    const QString crashed = m_dir->filePath(u"crashed.bxm"_s);
    QVERIFY(QFile::copy(m_path, crashed));
    QVERIFY(QFile::exists(m_path + u".journal"_s));
    QVERIFY(QFile::copy(m_path + u".journal"_s, crashed + u".journal"_s));
    DataProvider before;
    QVERIFY(!before.loadData(crashed).failed());
    QCOMPARE(before.groups().first()->recipients().at(0)->status(), Recipient::StatusNotSent);

    SendingCommands* sending = m_controller->services()->sending();
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s);
    sending->progressDialog()->findChild<QPushButton*>(u"cancelPushButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!sending->isRunning(), 30'000);

    // Reopened, the journal is played back as the document opens (and said so), so Continue is
    // offered and sends only the two the crash had not reached.
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Right);
    QVERIFY(m_controller->documents()->openFileFromSystem(crashed));
    QTRY_COMPARE(m_controller->store().nameOfFile(), crashed);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"The statuses of an interrupted run were recovered"_s);
    QVERIFY2(ModalDialog::shown().first().message.startsWith(u"The statuses of 2 recipient"_s),
             qPrintable(ModalDialog::shown().first().message));
    QCOMPARE(statuses(), u"SSUU"_s);
    QVERIFY(!QFile::exists(crashed + u".journal"_s));
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Right);
    pressWhenShown<StartSendingDialog>(u"startPushButton"_s, [](StartSendingDialog* sheet) {
        sheet->findChild<SendingSpeedPanel*>()->setValues(SendingStartValues::SpeedMaximum, false, 0, 1, 1);
    });
    QString summaryMessage;
    pressWhenShown<SendingSummaryDialog>(u"okPushButton"_s,
                                         [&](SendingSummaryDialog* summary) { summaryMessage = summary->message(); });
    sending->startSending();
    QTRY_VERIFY_WITH_TIMEOUT(!summaryMessage.isEmpty() && !sending->isRunning(), 60'000);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Select sending operation"_s);
    QVERIFY(summaryMessage.startsWith(u"Messages delivered in this run: 2\r"_s));
    QCOMPARE(statuses(), u"SSSS"_s);
    QVERIFY(!QFile::exists(crashed + u".journal"_s));
    const QStringList everyone{u"Ann"_s, u"Bob"_s, u"Cid"_s, u"Dan"_s};
    QTRY_COMPARE_WITH_TIMEOUT(received(), everyone, 30'000);
}

void SendingWindowsPostfixTest::quitDuringRunAsksThenStopsAndSaves()
{
    startRunPausedAfterTwo();
    SendingCommands* sending = m_controller->services()->sending();
    QSignalSpy quitApproved(m_controller.get(), &MainController::quitApproved);
    QAction* quit = m_controller->window()->findChild<QAction*>(u"QuitAction"_s);
    QVERIFY(quit);

    // Cancel in the question: the run goes on.
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Middle);
    quit->trigger();
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Messages are being sent"_s);
    QVERIFY(sending->isRunning());
    QCOMPARE(quitApproved.size(), 0);

    // Stop and Quit: the run stops, the statuses so far are saved, nothing else is asked.
    ModalDialog::clearShown();
    ModalDialog::answerNext(ModalDialog::Right);
    quit->trigger();
    QCOMPARE(ModalDialog::shown().size(), 1);
    QVERIFY(!sending->isRunning());
    QCOMPARE(quitApproved.size(), 1);
    QVERIFY(!m_controller->store().fileIsModified());
    QVERIFY(!QFile::exists(m_path + u".journal"_s));
    DataProvider reread;
    QVERIFY(!reread.loadData(m_path).failed());
    QString saved;
    for (const RecipientPtr& r : reread.groups().first()->recipients())
        saved += QChar::fromLatin1(r->status());
    QCOMPARE(saved, u"SSUU"_s);
}

QTEST_MAIN(SendingWindowsPostfixTest)
#include "SendingWindowsPostfixTest.moc"
