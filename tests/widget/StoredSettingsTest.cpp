// Settings written by the program as it was released load unchanged: a settings file written by
// that version (every kind of setting changed from its default, accounts, options, unsubscribe,
// trusted certificates, the application's and the import wizard's choices) is read back by the
// code that reads each value, and every value is found.
#include "tests/support/MemorySecretStore.h"

#include "app/AppSettings.h"
#include "compose/OutgoingMessageBuilder.h"
#include "import/AddressBook.h"
#include "import/SubscriptionKeywords.h"
#include "model/SettingsFile.h"
#include "model/StoredSettings.h"
#include "net/CertificatePins.h"
#include "net/Pop3SettingsStore.h"
#include "net/SmtpSettingsStore.h"
#include "send/SendingOptions.h"
#include "send/UnsubscribeSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The fixture settings file is copied into place before each test and read back by the program's
// own loaders.
class StoredSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void theFileHoldsNoPasswordAndNoKeyUnread();
    void accountsLoadWithTheirTrustedCertificates();
    void optionsAndUnsubscribeSettingsLoad();
    void theApplicationsAndTheImportWizardsChoicesLoad();

private:
    QTemporaryDir m_dir;
    // Path of the default QSettings file, which lies under m_dir once initTestCase has redirected
    // it.
    QString m_file;
};

void StoredSettingsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setOrganizationName(u"Letterfall"_s);
    QCoreApplication::setApplicationName(u"Letterfall"_s);
    // The organisation and application names choose the default file, and setPath moves the
    // user-scope native files into the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    m_file = QSettings().fileName();
    // Fails the run if the default file lies outside the temporary folder, so no test reads or
    // replaces settings elsewhere.
    QVERIFY2(m_file.startsWith(m_dir.path()), qPrintable(m_file));
}

void StoredSettingsTest::init()
{
    // Each test reads a fresh copy: loading must not need to write.
    QSettings().sync();
    QFile::remove(m_file);
    // QFile::copy fails when the target folder is missing, so the folder is created first.
    QVERIFY(QDir().mkpath(QFileInfo(m_file).path()));
    QVERIFY(QFile::copy(QStringLiteral(LETTERFALL_TEST_DATA_DIR "/settings/Letterfall.conf"), m_file));
    // The copy is made readable and writable by its owner, whatever permissions it took from the
    // fixture file.
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
}

void StoredSettingsTest::theFileHoldsNoPasswordAndNoKeyUnread()
{
    const QSettings settings;
    QCOMPARE(settings.status(), QSettings::NoError);
    QStringList keys = settings.allKeys();
    // Sorted so the comparison does not depend on the order QSettings returns keys; the expected
    // list is written in sorted order.
    keys.sort();
    // Every key of the file, each read by one of the tests below; passwords and the one-click
    // secret are not among them (they went to the secret store).
    const QStringList expected{
        u"addressBookPath"_s,
        u"authType"_s,
        u"authUser"_s,
        u"autoOpen"_s,
        u"importSource"_s,
        u"listUnsubscribeAddress"_s,
        u"listUnsubscribeUrl"_s,
        u"mruMenu"_s,
        u"nameOfFile"_s,
        u"newGroupAddress"_s,
        u"newGroupName"_s,
        u"pipeLine"_s,
        u"pop3Delete"_s,
        u"pop3Host"_s,
        u"pop3Port"_s,
        u"pop3SSL"_s,
        u"pop3SoftBounceLimit"_s,
        u"pop3Subscribe"_s,
        u"pop3Unsubscribe"_s,
        u"pop3User"_s,
        u"putAllABInOneGroupImport"_s,
        u"rateLimitCount"_s,
        u"rateLimitUnits"_s,
        u"smtpConnections"_s,
        u"smtpHost"_s,
        u"smtpPlaintextAuthHosts"_s,
        u"smtpPort"_s,
        u"smtpTrustedCertificates"_s,
        u"speedValue"_s,
        u"subscribeMode"_s,
        u"throttleCount"_s,
        u"throttleDelay"_s,
        u"throttleEnable"_s,
        u"throttleUnits"_s,
        u"tlsType"_s,
        u"unsubscribeRemove"_s,
    };
    QCOMPARE(keys, expected);
    // And each is declared, with its type and default, where every stored setting is.
    for (const QString& key : keys)
        QVERIFY2(StoredSettings::allKeys().contains(key), qPrintable(key));
}

void StoredSettingsTest::accountsLoadWithTheirTrustedCertificates()
{
    // A default-constructed SettingsFile reads the same copied file, as the expected values show.
    SettingsFile settings;
    MemorySecretStore secrets;
    // The fixture holds no passwords, so they are seeded in the secret store and must come back
    // through it.
    secrets.secrets.insert(SmtpSettingsStore::PasswordKey, u"smtp secret"_s);
    secrets.secrets.insert(Pop3SettingsStore::PasswordKey, u"pop secret"_s);

    SmtpSettingsStore smtp(&settings, &secrets);
    smtp.loadPreferences();
    const SmtpSettings& account = smtp.current();
    QCOMPARE(account.host, u"smtp.example.org"_s);
    QCOMPARE(account.port, 2525);
    QCOMPARE(account.user, u"mailer@example.org"_s);
    QCOMPARE(account.password, u"smtp secret"_s);
    QCOMPARE(account.authType, u"CRAM-MD5"_s);
    QCOMPARE(account.tlsType, int(SmtpSettings::TlsStartTls));
    QCOMPARE(account.reconnect, false);
    QCOMPARE(account.plaintextAuthHosts, QStringList{u"plain.example.org"_s});
    // Hosts are compared without regard to case: "Plain.Example.org" matches the stored
    // "plain.example.org".
    QVERIFY(account.allowsPlaintextAuthTo(u"Plain.Example.org"_s));
    QVERIFY(SmtpSettingsStore::isConfiguredIn(settings));

    const QMap<QString, QString> pins{
        {u"mail.example.net:465"_s, u"fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210"_s},
        {u"pop.example.org:995"_s, u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s},
        {u"smtp.example.org:2525"_s, u"abcdef0123456789abcdef0123456789abcdef0123456789abcdef0123456789"_s},
    };
    QCOMPARE(account.trustedFingerprints, pins);
    // The account holds every saved pin, but trustedFingerprint() picks the one for its own host
    // and port, "smtp.example.org:2525".
    QCOMPARE(account.trustedFingerprint(), pins.value(u"smtp.example.org:2525"_s));

    Pop3SettingsStore pop3(&settings, &secrets);
    pop3.load();
    const Pop3Settings& mailbox = pop3.current();
    QCOMPARE(mailbox.host, u"pop.example.org"_s);
    QCOMPARE(mailbox.port, 995);
    QCOMPARE(mailbox.user, u"requests@example.org"_s);
    QCOMPARE(mailbox.password, u"pop secret"_s);
    QCOMPARE(mailbox.tlsType, int(Pop3Settings::TlsSsl));
    QCOMPARE(mailbox.deleteMessages, true);
    // The POP3 account and CertificatePins::read both see the same three pins, which come from the
    // one smtpTrustedCertificates key.
    QCOMPARE(mailbox.trustedFingerprints, pins);
    QCOMPARE(CertificatePins::read(settings), pins);
}

void StoredSettingsTest::optionsAndUnsubscribeSettingsLoad()
{
    SettingsFile settings;
    const SendingOptions options = SendingOptionsStore::read(settings);
    QCOMPARE(options.speedValue, 60);
    QCOMPARE(options.throttleCount, 50);
    QCOMPARE(options.throttleDelay, 30);
    QCOMPARE(options.throttleUnits, 1);
    QCOMPARE(options.throttleEnable, true);
    QCOMPARE(options.connections, 4);
    QCOMPARE(options.rateCount, 300);
    QCOMPARE(options.rateUnit, 2);
    QCOMPARE(options.pop3Subscribe, u"join; sign me up"_s);
    QCOMPARE(options.pop3Unsubscribe, u"leave; stop; Abmelden"_s);

    // The subscribe and unsubscribe words come back the same through these keywords as through the
    // sending options; softBounceLimit is 5.
    const SubscriptionKeywords keywords = SubscriptionKeywords::load(settings);
    QCOMPARE(keywords.subscribe, u"join; sign me up"_s);
    QCOMPARE(keywords.unsubscribe, u"leave; stop; Abmelden"_s);
    QCOMPARE(keywords.softBounceLimit, 5);

    OutgoingMessageOptions message;
    UnsubscribeSettings::apply(message, settings, nullptr);
    QCOMPARE(message.listUnsubscribeAddress, u"unsubscribe@example.org"_s);
    // The URL is loaded with its {UNSUBSCRIBETOKEN} placeholder untouched.
    QCOMPARE(message.listUnsubscribeUrl, u"https://example.org/u?t={UNSUBSCRIBETOKEN}"_s);
    // The builder's own getter reads the same stored unsubscribe address.
    QCOMPARE(OutgoingMessageBuilder::listUnsubscribeAddressSetting(), u"unsubscribe@example.org"_s);
}

void StoredSettingsTest::theApplicationsAndTheImportWizardsChoicesLoad()
{
    AppSettings app;
    QCOMPARE(app.autoOpen(), false);
    QCOMPARE(app.nameOfFile(), u"/home/ada/Letters/Spring news.lf"_s);
    QCOMPARE(app.recentFiles(), (QStringList{u"/home/ada/Letters/Spring news.lf"_s, u"/home/ada/Letters/Winter.lf"_s}));

    const SettingsFile settings;
    QCOMPARE(AddressBook::configuredPath(settings), u"/home/ada/.local/share/contacts/book.vcf"_s);
    // The import wizard's and its pages' choices, as declared.
    QCOMPARE(StoredSettings::SubscribeMode.read(settings), 1);
    QCOMPARE(StoredSettings::ImportSource.read(settings), 2);
    QCOMPARE(StoredSettings::AllInOneGroupImport.read(settings), 0);
    QCOMPARE(StoredSettings::NewGroupAddress.read(settings), u"news@example.org"_s);
    QCOMPARE(StoredSettings::NewGroupName.read(settings), u"Spring news"_s);
    QCOMPARE(StoredSettings::UnsubscribeRemoves.read(settings), 1);
}

QTEST_MAIN(StoredSettingsTest)
#include "StoredSettingsTest.moc"
