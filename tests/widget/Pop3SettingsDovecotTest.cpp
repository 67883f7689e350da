// The POP3 settings window's Test Connection against the test Dovecot: STARTTLS on the plain
// port logs in and counts, a wrong password fails with the server's words, and an untrusted
// certificate is trusted from the window for this host and port, after which the test passes.
#include "tests/integration/MailServerEnvironment.h"
#include "tests/support/MemorySecretStore.h"

#include "import/ui/Pop3SettingsDialog.h"
#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "net/CertificatePins.h"
#include "net/Pop3ConnectionProbe.h"
#include "net/Pop3SettingsStore.h"
#include "net/ui/CertificateTrustDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Runs the real dialog and its connection probe against the mail servers described by
// MailServerEnvironment, on 127.0.0.1.
class Pop3SettingsDovecotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void startTlsLogsInAndCounts();
    void wrongPasswordFailsWithTheServersWords();
    void untrustedCertificateIsTrustedFromTheWindow();

private:
    void type(Pop3SettingsDialog& dialog, const QString& portKey, const QString& tls, const QString& password = {});
    static bool testToEnd(Pop3SettingsDialog& dialog);
    static QString status(Pop3SettingsDialog& dialog)
    {
        return dialog.findChild<QLabel*>(u"testStatusLabel"_s)->text();
    }

    std::optional<MailServerEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSettings> m_settings; // the file as written
    std::unique_ptr<SettingsFile> m_settingsFile;
    MemorySecretStore m_secrets;
    std::unique_ptr<Pop3SettingsStore> m_store;
};

void Pop3SettingsDovecotTest::initTestCase()
{
    // Runs once for the class; QSKIP here skips every test when no environment can be loaded.
    m_env = MailServerEnvironment::load();
    if (!m_env)
        QSKIP("The test mail servers are not running (they need root; run through ctest).");
}

void Pop3SettingsDovecotTest::init()
{
    // Each test gets a fresh settings file, so a certificate pin stored by one test does not reach
    // the others.
    m_dir = std::make_unique<QTemporaryDir>();
    m_settings = std::make_unique<QSettings>(m_dir->filePath(u"settings.ini"_s), QSettings::IniFormat);
    m_settingsFile = std::make_unique<SettingsFile>(m_dir->filePath(u"settings.ini"_s));
    m_store = std::make_unique<Pop3SettingsStore>(m_settingsFile.get(), &m_secrets);
    m_store->load();
    ModalDialog::clearShown();
}

void Pop3SettingsDovecotTest::type(Pop3SettingsDialog& dialog, const QString& portKey, const QString& tls,
                                   const QString& password)
{
    dialog.findChild<QLineEdit*>(u"hostLineEdit"_s)->setText(u"127.0.0.1"_s);
    dialog.findChild<QLineEdit*>(u"portLineEdit"_s)->setText(QString::number(m_env->port(portKey)));
    dialog.findChild<QLineEdit*>(u"userLineEdit"_s)->setText(m_env->value(u"REQUESTS_USER"_s));
    dialog.findChild<QLineEdit*>(u"passwordLineEdit"_s)
        ->setText(password.isNull() ? m_env->value(u"REQUESTS_PASSWORD"_s) : password);
    dialog.findChild<QRadioButton*>(tls)->click();
}

bool Pop3SettingsDovecotTest::testToEnd(Pop3SettingsDialog& dialog)
{
    // The spy exists before the click, so an emission during the click itself is not missed.
    QSignalSpy finished(&dialog, &Pop3SettingsDialog::testFinished);
    dialog.findChild<QPushButton*>(u"testConnectionPushButton"_s)->click();
    // True when testFinished comes within 30 seconds, and also when it was already caught during
    // the click, before the wait began.
    return finished.wait(30'000) || !finished.isEmpty();
}

void Pop3SettingsDovecotTest::startTlsLogsInAndCounts()
{
    Pop3SettingsDialog dialog(*m_store);
    // The test authority is added so the server's certificate verifies without a pin.
    dialog.setExtraCaCertificates(m_env->caCertificates());
    // STARTTLS on the plain POP3 port, not the SSL port.
    type(dialog, u"POP3_PORT"_s, u"startTlsRadioButton"_s);
    QVERIFY(testToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), Pop3ConnectionProbe::Phase::Succeeded);
    // Only the start of the status is fixed, since the count of messages depends on the mailbox.
    QVERIFY2(status(dialog).startsWith(u"Connected and logged in to 127.0.0.1: the mailbox holds"_s),
             qPrintable(status(dialog)));
    QVERIFY(!dialog.findChild<QPushButton*>(u"trustCertificatePushButton"_s)->isVisibleTo(&dialog));
}

void Pop3SettingsDovecotTest::wrongPasswordFailsWithTheServersWords()
{
    Pop3SettingsDialog dialog(*m_store);
    dialog.setExtraCaCertificates(m_env->caCertificates());
    // SSL on the POP3S port with a wrong password, so the connection succeeds and only the login
    // fails.
    type(dialog, u"POP3S_PORT"_s, u"sslRadioButton"_s, u"wrong"_s);
    QVERIFY(testToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), Pop3ConnectionProbe::Phase::Failed);
    QVERIFY2(status(dialog).contains(u"The server refused the login"_s), qPrintable(status(dialog)));
    QVERIFY(!status(dialog).contains(u"wrong"_s)); // the password is never shown
    QVERIFY(!dialog.findChild<QPushButton*>(u"trustCertificatePushButton"_s)->isVisibleTo(&dialog));
}

void Pop3SettingsDovecotTest::untrustedCertificateIsTrustedFromTheWindow()
{
    // The test authority is not given: the system does not know the server's certificate.
    Pop3SettingsDialog dialog(*m_store);
    // Without extra authorities the certificate check fails and the probe ends Failed, with the
    // trust button shown.
    type(dialog, u"POP3S_PORT"_s, u"sslRadioButton"_s);
    QVERIFY(testToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), Pop3ConnectionProbe::Phase::Failed);
    auto* trust = dialog.findChild<QPushButton*>(u"trustCertificatePushButton"_s);
    QVERIFY(trust->isVisibleTo(&dialog));

    trust->click(); // the question opens beside the window, which goes on
    // The question is a child of the dialog, so findChild reaches it while the window stays
    // usable.
    auto* question = dialog.findChild<CertificateTrustDialog*>();
    QVERIFY(question);
    const QSslCertificate server = QSslCertificate::fromPath(m_env->value(u"SERVER_CERT"_s)).value(0);
    // The expected pin is the hex SHA-256 digest of the first certificate in the environment's
    // server certificate file.
    const QString expected = QString::fromLatin1(server.digest(QCryptographicHash::Sha256).toHex());
    QCOMPARE(question->pin(), expected);
    // The spy is made before Trust is clicked because trusting starts the test again.
    QSignalSpy finished(&dialog, &Pop3SettingsDialog::testFinished);
    question->findChild<QPushButton*>(u"trustPushButton"_s)->click();

    // Pinned for this host and port, and the test runs again and passes.
    const int port = m_env->port(u"POP3S_PORT"_s);
    // The pin is stored under the key built from this host and port.
    QCOMPARE(m_store->current().trustedFingerprints.value(CertificatePins::serverKey(u"127.0.0.1"_s, port)), expected);
    QVERIFY(finished.wait(30'000) || !finished.isEmpty());
    QCOMPARE(dialog.probe()->phase(), Pop3ConnectionProbe::Phase::Succeeded);
    // The same host one port higher has no pin: the trust is bound to the exact port.
    QVERIFY(
        m_store->current().trustedFingerprints.value(CertificatePins::serverKey(u"127.0.0.1"_s, port + 1)).isEmpty());
}

QTEST_MAIN(Pop3SettingsDovecotTest)
#include "Pop3SettingsDovecotTest.moc"
