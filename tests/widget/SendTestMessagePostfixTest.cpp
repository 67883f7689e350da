// Send a Test Message from the main window to the test Postfix: a wrong address is refused
// before anything is sent; the letter arrives merged for the first recipient at the typed
// address only; the document and its statuses stay as they were; an untrusted server
// certificate can be trusted from the window.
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
#include "send/TestMessageSender.h"
#include "send/ui/SendTestMessageDialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;

// Fixture for the Send a Test Message window; each test gets a fresh temporary directory and
// controller, while the mail server environment is loaded once for the whole case.
class SendTestMessagePostfixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sendsTheMergedLetterToTheTypedAddressOnly();
    void untrustedCertificateTrustedFromTheWindowThenSent();

private:
    // Empty when the servers are not running; initTestCase then skips every test, so init and the
    // tests never dereference it empty.
    std::optional<MailServerEnvironment> m_env;
    // Recreated by init for each test; it holds the saved document campaign.bxm.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Rebuilt by init for each test and reset in cleanup before the record of shown dialogs is
    // cleared.
    std::unique_ptr<MainController> m_controller;
    // A fresh UUID at the start of the letter's subject, so fetchMessage finds this test's message
    // and no earlier one.
    QString m_marker;
};

void SendTestMessagePostfixTest::initTestCase()
{
    installLetterBodies();
    m_env = MailServerEnvironment::load();
    if (!m_env)
        QSKIP("The test mail servers are not running (they need root; run through ctest).");
}

void SendTestMessagePostfixTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The controller comes back with the test account already set up; QVERIFY stops the test if it
    // could not be made.
    m_controller = PostfixAccountSetUp::mainControllerWithAccount(*m_env, *m_dir);
    QVERIFY(m_controller);
    m_controller->window()->show();
    m_controller->start();
    // Polls until the controller has finished starting up, so the document built below is not
    // replaced by anything start-up opens.
    QTRY_VERIFY(!m_controller->documents()->isStartingUp());

    // The recipients' own addresses are not the server's: a message to them would be refused.
    DataProvider& store = m_controller->store();
    auto group = DocumentBuilder::group(u"Members"_s, u"Sender"_s, u"sender@"_s + m_env->value(u"DOMAIN"_s));
    group->recipients().append(DocumentBuilder::recipient(u"ann@elsewhere.test"_s, u"Ann"_s));
    group->recipients().append(DocumentBuilder::recipient(u"bob@elsewhere.test"_s, u"Bob"_s));
    store.groups().append(group);
    m_marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The subject merges per recipient: for Ann it becomes "<marker> Ann", which is what the
    // fetched message is checked for.
    store.letters().append(DocumentBuilder::letter(m_marker + u" {RECIPIENTNAME}"_s, Letter::TypePlainText,
                                                   LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}."_s)));
    // Saving gives the document a file and a clean state, so the later fileIsModified check shows
    // the test send left it alone.
    QVERIFY(!store.saveData(m_dir->filePath(u"campaign.bxm"_s)).failed());
    m_controller->initialize();
}

void SendTestMessagePostfixTest::cleanup()
{
    m_controller.reset();
    ModalDialog::clearShown();
}

void SendTestMessagePostfixTest::sendsTheMergedLetterToTheTypedAddressOnly()
{
    const QString address = m_env->value(u"ADDRESS"_s);
    bool shown = false;
    bool trustBeforeAttempt = true;
    bool refusedAddressSent = true;
    QString merged;
    QString status;
    QString transcript;
    bool sendingStayedResponsive = false;
    // The window opens from the Sending menu; the test types into it once it shows.
    QTimer::singleShot(0, this, [&] {
        // This runs from the zero timer inside the event loop of the modal window opened by
        // trigger below, so the active modal widget is that window.
        auto* dialog = qobject_cast<SendTestMessageDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = true;
        merged = dialog->findChild<QLabel*>(u"recipientLabel"_s)->text();
        // Nothing to trust before an attempt has met a certificate.
        trustBeforeAttempt = dialog->findChild<QPushButton*>(u"trustCertificatePushButton"_s)->isVisibleTo(dialog);

        // Pre-answers the one error box the bad address brings up; the checks below expect exactly
        // that box, titled for the "Send to" field.
        ModalDialog::answerNext(ModalDialog::Right);
        dialog->setAddress(u"not an address"_s);
        dialog->sendTest();
        // A refused address must neither start the sender nor write a transcript.
        refusedAddressSent = dialog->sender()->isRunning() || !dialog->transcriptText().isEmpty();

        // Padded with spaces: the status and the RCPT TO line are later checked against the bare
        // address, so the window must trim what was typed.
        dialog->setAddress(u"  "_s + address + u" "_s);
        dialog->sendTest();
        // The window goes on handling events while the message is on its way.
        sendingStayedResponsive = dialog->sender()->isRunning();
        // Spins the event loop for up to 30 seconds until the sender has finished.
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->sender()->isRunning(); }, 30'000));
        status = dialog->statusText();
        transcript = dialog->transcriptText();
        // Closing ends the window's modal loop, which lets trigger below return.
        dialog->findChild<QPushButton*>(u"closePushButton"_s)->click();
    });
    // Opens the window and returns only once the lambda above has closed it, so every captured
    // value is set before the checks.
    m_controller->window()->findChild<QAction*>(u"SendTestAction"_s)->trigger();

    // False would mean the lambda never found the window.
    QVERIFY(shown);
    QVERIFY(!trustBeforeAttempt);
    QVERIFY2(merged.startsWith(u"Ann <ann@elsewhere.test>"_s), qPrintable(merged));
    QVERIFY(!refusedAddressSent);
    QCOMPARE(ModalDialog::shown().size(), 1);
    QCOMPARE(ModalDialog::shown().first().title, u"Error in field \"Send to\""_s);
    QVERIFY(sendingStayedResponsive);
    QVERIFY2(status.startsWith(u"The server accepted the test message for "_s + address + u": 250"_s),
             qPrintable(status));
    QVERIFY2(transcript.contains(u"C: RCPT TO:<"_s + address + u'>'), qPrintable(transcript));
    // The account password must not show up in the transcript.
    QVERIFY(!transcript.contains(m_env->value(u"PASSWORD"_s)));

    const std::optional<QByteArray> message = m_env->fetchMessage(m_marker.toLatin1());
    QVERIFY(message);
    QVERIFY(message->contains("Subject: " + m_marker.toLatin1() + " Ann\r\n"));
    QVERIFY(message->contains("Dear Ann."));
    QVERIFY(message->contains(address.toLatin1()));
    // Neither recipient's own address reached the message.
    QVERIFY(!message->contains("elsewhere.test"));

    // The document is as it was, statuses included.
    const DataProvider& store = m_controller->store();
    QVERIFY(!store.fileIsModified());
    for (const RecipientPtr& r : store.groups().first()->recipients())
        QCOMPARE(r->status(), Recipient::StatusNotSent);
    // The address is offered again next time.
    QCOMPARE(m_controller->services()->sending()->testAddress(), address);
}

void SendTestMessagePostfixTest::untrustedCertificateTrustedFromTheWindowThenSent()
{
    // Implicit TLS with only the system's authorities: the test server's certificate is unknown.
    SendingCommands* sending = m_controller->services()->sending();
    SmtpSettingsInput account;
    account.host = u"127.0.0.1"_s;
    account.port = m_env->value(u"SMTPS_PORT"_s);
    account.authType = u"PLAIN"_s;
    account.user = m_env->value(u"USER"_s);
    account.password = m_env->value(u"PASSWORD"_s);
    // Implicit TLS on the SMTPS port, with a PLAIN login.
    account.tlsType = 1;
    account.reconnect = false;
    QVERIFY(sending->smtp().save(account).ok);
    // An empty extra authority list leaves only the system's, so the test server's certificate
    // fails verification on the first attempt.
    sending->setExtraCaCertificates({});

    const QString address = m_env->value(u"ADDRESS"_s);
    QString firstStatus;
    bool trustOffered = false;
    QString shownFingerprint;
    QString finalStatus;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<SendTestMessageDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setAddress(address);
        dialog->sendTest();
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->sender()->isRunning(); }, 30'000));
        firstStatus = dialog->statusText();
        auto* trust = dialog->findChild<QPushButton*>(u"trustCertificatePushButton"_s);
        trustOffered = trust->isVisibleTo(dialog);
        // Queued before trust is clicked: the click opens the trust sheet modally, and this timer
        // fires inside the sheet's own loop.
        QTimer::singleShot(0, this, [&] {
            auto* sheet = qobject_cast<CertificateTrustDialog*>(QApplication::activeModalWidget());
            QVERIFY(sheet);
            shownFingerprint = sheet->findChild<QLabel*>(u"fingerprintLabel"_s)->text();
            sheet->findChild<QPushButton*>(u"trustPushButton"_s)->click();
        });
        trust->click();
        // After the sheet is trusted, the send is tried again; this waits for that second attempt.
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->sender()->isRunning(); }, 30'000));
        finalStatus = dialog->statusText();
        dialog->findChild<QPushButton*>(u"closePushButton"_s)->click();
    });
    m_controller->window()->findChild<QAction*>(u"SendTestAction"_s)->trigger();

    const QString fingerprint = m_env->value(u"SERVER_FINGERPRINT"_s);
    QVERIFY2(firstStatus.startsWith(u"The test message could not be sent"_s), qPrintable(firstStatus));
    // The fingerprint as people compare it ("95:38:…"), the one form every window shows.
    QVERIFY2(QString(firstStatus).remove(u':').toLower().contains(fingerprint), qPrintable(firstStatus));
    QVERIFY(trustOffered);
    QCOMPARE(shownFingerprint.remove(u':').toLower(), fingerprint);
    QVERIFY2(finalStatus.startsWith(u"The server accepted the test message"_s), qPrintable(finalStatus));
    // Pinned for the account's server, as Test Connection pins it.
    QCOMPARE(sending->smtp().current().trustedFingerprint(), fingerprint);
    // The message arrived once the certificate was trusted.
    QVERIFY(m_env->fetchMessage(m_marker.toLatin1()));
}

QTEST_MAIN(SendTestMessagePostfixTest)
#include "SendTestMessagePostfixTest.moc"
