// Test Connection against the test Postfix (SASL through Dovecot): every reply shown, nothing
// sent, a refused password, and an untrusted certificate trusted from the window.
#include "tests/integration/MailServerEnvironment.h"
#include "tests/support/MemorySecretStore.h"

#include "model/SettingsFile.h"
#include "net/SmtpConnectionProbe.h"
#include "net/SmtpSettingsStore.h"
#include "net/ui/CertificateTrustDialog.h"
#include "net/ui/SmtpConnectionTestDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as a test. initTestCase runs first, and its QSKIP skips the whole
// case when the mail server environment cannot be loaded.
class SmtpConnectionTestPostfixTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startTlsWithPasswordShowsEveryReplyAndSendsNothing();
    void wrongPasswordFailsWithTheServersReply();
    void untrustedCertificateIsTrustedForThisServerOnly();

private:
    SmtpSettings settings(const QString& portKey, int tlsType, const QString& password = {}) const;
    // Runs the dialog's test to its end.
    static bool runToEnd(SmtpConnectionTestDialog& dialog);

    // Stays empty until initTestCase. The other methods dereference it unchecked, because QSKIP
    // has already stopped the run when loading fails.
    std::optional<MailServerEnvironment> m_env;
};

void SmtpConnectionTestPostfixTest::initTestCase()
{
    m_env = MailServerEnvironment::load();
    if (!m_env)
        QSKIP("The test mail servers are not running (they need root; run through ctest).");
}

SmtpSettings SmtpConnectionTestPostfixTest::settings(const QString& portKey, int tlsType, const QString& password) const
{
    SmtpSettings s;
    s.host = u"127.0.0.1"_s;
    s.port = m_env->port(portKey);
    s.tlsType = tlsType;
    s.authType = u"PLAIN"_s;
    s.user = m_env->value(u"USER"_s);
    s.password = password.isNull() ? m_env->value(u"PASSWORD"_s) : password;
    return s;
}

bool SmtpConnectionTestPostfixTest::runToEnd(SmtpConnectionTestDialog& dialog)
{
    // The spy is attached before startTest, so a finished signal emitted during startTest itself
    // is still recorded.
    QSignalSpy finished(dialog.probe(), &SmtpConnectionProbe::finished);
    dialog.startTest();
    // wait returns false on timeout and also when the signal arrived before waiting began. The
    // isEmpty check accepts that second case, so false means finished never came within 30
    // seconds.
    return finished.wait(30'000) || !finished.isEmpty();
}

void SmtpConnectionTestPostfixTest::startTlsWithPasswordShowsEveryReplyAndSendsNothing()
{
    // The log size is taken before connecting so that the final check reads only the lines this
    // test caused.
    const qint64 logStart = m_env->postfixLogSize();
    // The transcript must show STARTTLS for these settings, so tlsType 2 on the submission port is
    // the upgrade-after-connect case.
    SmtpConnectionTestDialog dialog(settings(u"SUBMISSION_PORT"_s, 2));
    dialog.setExtraCaCertificates(m_env->caCertificates());
    QVERIFY(runToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), SmtpConnectionProbe::Phase::Succeeded);
    QVERIFY2(dialog.statusText().contains(u"accepted the settings"_s), qPrintable(dialog.statusText()));

    const QString transcript = dialog.transcriptText();
    for (const QString& expected :
         {u"S: 220"_s, u"C: STARTTLS"_s, u"C: AUTH PLAIN"_s, u"S: 235"_s, u"C: QUIT"_s, u"S: 221"_s})
        QVERIFY2(transcript.contains(expected), qPrintable(expected + u" missing in:\n"_s + transcript));
    // AUTH PLAIN is sent, yet the transcript must not reveal the password.
    QVERIFY(!transcript.contains(m_env->value(u"PASSWORD"_s)));
    QVERIFY(!transcript.contains(u"MAIL FROM"_s));
    QVERIFY(!dialog.findChild<QPushButton*>(u"trustCertificatePushButton"_s)->isVisibleTo(&dialog));
    // The Postfix log written since logStart has no "from=<" entry, so the server recorded no
    // envelope sender.
    QVERIFY(!m_env->postfixLog(logStart).contains("from=<"));
}

void SmtpConnectionTestPostfixTest::wrongPasswordFailsWithTheServersReply()
{
    // "wrong" replaces the real password, so the server refuses AUTH. The status must carry the
    // 535 reply and advice to check the credentials.
    SmtpConnectionTestDialog dialog(settings(u"SUBMISSION_PORT"_s, 2, u"wrong"_s));
    dialog.setExtraCaCertificates(m_env->caCertificates());
    QVERIFY(runToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), SmtpConnectionProbe::Phase::Failed);
    QVERIFY2(dialog.statusText().contains(u"refused the authentication"_s), qPrintable(dialog.statusText()));
    QVERIFY2(dialog.statusText().contains(u"535"_s), qPrintable(dialog.statusText()));
    QVERIFY2(dialog.statusText().contains(u"Check the user name and password"_s), qPrintable(dialog.statusText()));
}

void SmtpConnectionTestPostfixTest::untrustedCertificateIsTrustedForThisServerOnly()
{
    // The test CA is not given: the system does not know the server's certificate.
    const SmtpSettings s = settings(u"SMTPS_PORT"_s, 1);
    SmtpConnectionTestDialog dialog(s);
    QVERIFY(runToEnd(dialog));
    QCOMPARE(dialog.probe()->phase(), SmtpConnectionProbe::Phase::Failed);
    // The trust button appears only after a certificate failure; the STARTTLS test checks it stays
    // hidden on success.
    auto* trust = dialog.findChild<QPushButton*>(u"trustCertificatePushButton"_s);
    QVERIFY(trust->isVisibleTo(&dialog));
    // value(0) yields a null certificate when the file holds none, which the next line rejects.
    const QSslCertificate server = QSslCertificate::fromPath(m_env->value(u"SERVER_CERT"_s)).value(0);
    QVERIFY(!server.isNull());

    // The failure says what is wrong with the certificate, not the 220 that came before the
    // handshake, and screen readers hear it too.
    const QString status = dialog.statusText();
    QVERIFY2(!status.contains(u"server replied"_s), qPrintable(status));
    auto* statusLabel = dialog.findChild<QLabel*>(u"statusLabel"_s);
    // The label's accessible description must equal the visible status, so screen readers get the
    // same failure text.
    QCOMPARE(QAccessible::queryAccessibleInterface(statusLabel)->text(QAccessible::Description), status);

    QSignalSpy trusted(&dialog, &SmtpConnectionTestDialog::certificateTrusted);
    QSignalSpy finished(dialog.probe(), &SmtpConnectionProbe::finished);
    QString shownFingerprint;
    QString shownIssuedTo;
    QString shownValidity;
    QString readValidity;
    // The zero timer is queued before the click, so it runs from a later event loop turn, where
    // the trust sheet must already be the active modal widget. It reads the sheet's labels and
    // then presses its trust button.
    QTimer::singleShot(0, this, [&] {
        auto* sheet = qobject_cast<CertificateTrustDialog*>(QApplication::activeModalWidget());
        // A failing QVERIFY here returns only from the lambda, leaving the captured strings empty
        // for the checks below.
        QVERIFY(sheet);
        shownFingerprint = sheet->findChild<QLabel*>(u"fingerprintLabel"_s)->text();
        shownIssuedTo = sheet->findChild<QLabel*>(u"issuedToLabel"_s)->text();
        auto* validity = sheet->findChild<QLabel*>(u"validityLabel"_s);
        shownValidity = validity->text();
        readValidity = QAccessible::queryAccessibleInterface(validity)->text(QAccessible::Description);
        sheet->findChild<QPushButton*>(u"trustPushButton"_s)->click();
    });
    trust->click();

    // One form of the fingerprint everywhere; dates as the desktop writes them, not ISO 8601.
    QVERIFY2(status.contains(shownFingerprint), qPrintable(status + u" / "_s + shownFingerprint));
    QCOMPARE(readValidity, shownValidity);
    // Rejects any yyyy-mm-ddT pattern in the validity text.
    QVERIFY2(!QRegularExpression(u"\\d{4}-\\d\\d-\\d\\dT"_s).match(shownValidity).hasMatch(),
             qPrintable(shownValidity));
    const QString expected = QString::fromLatin1(server.digest(QCryptographicHash::Sha256).toHex());
    // remove edits shownFingerprint in place. For example, "AB:CD:…" becomes "abcd…", which is
    // compared with the lowercase hex SHA-256 digest of the server certificate.
    QCOMPARE(shownFingerprint.remove(u':').toLower(), expected);
    QVERIFY(!shownIssuedTo.isEmpty());
    QCOMPARE(trusted.size(), 1);
    // Argument 1 of certificateTrusted carries the port and argument 2 the fingerprint.
    QCOMPARE(trusted.first().at(1).toInt(), s.port);
    QCOMPARE(trusted.first().at(2).toString(), expected);
    // The test runs again with the pin and gets through.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.probe()->phase() == SmtpConnectionProbe::Phase::Succeeded, 30'000);

    // The pin is stored for this host and port only.
    QTemporaryDir dir;
    // A fresh file in a temporary directory keeps pins stored elsewhere out of this check.
    SettingsFile file(dir.filePath(u"s.ini"_s));
    MemorySecretStore secrets;
    SmtpSettingsStore store(&file, &secrets);
    store.setTrustedFingerprint(s.host, s.port, trusted.first().at(2).toString());
    SmtpSettings other = s;
    other.port = m_env->port(u"SUBMISSION_PORT"_s);
    other.trustedFingerprints = store.current().trustedFingerprints;
    // The pin was stored for the same host under the SMTPS port, so the submission port finds no
    // fingerprint.
    QVERIFY(other.trustedFingerprint().isEmpty());
}

QTEST_MAIN(SmtpConnectionTestPostfixTest)
#include "SmtpConnectionTestPostfixTest.moc"
