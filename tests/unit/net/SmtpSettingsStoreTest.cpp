/*
 * Tests SmtpSettingsStore, which loads and saves the SMTP account through a SettingsFile and a
 * secret store and exposes the result as current(). The fixture opens the same ini file through a
 * separate QSettings, so a test can plant keys before loading and read what a save wrote.
 * MemorySecretStore keeps the secrets in a map the test can inspect. Tests call loadPreferences()
 * or save(), then check current(), the loaded signal and the raw file.
 */
#include "tests/support/MemorySecretStore.h"

#include "model/SettingsFile.h"
#include "net/SmtpSettingsStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class SmtpSettingsStoreTest : public ::testing::Test
{
protected:
    SmtpSettingsStoreTest()
        : m_settings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat),
          m_settingsFile(m_dir.filePath(u"settings.ini"_s)), m_store(&m_settingsFile, &m_secrets)
    {
    }

    // Declared first because members are constructed in declaration order, so the directory exists
    // before the members below build paths inside it.
    QTemporaryDir m_dir;
    QSettings m_settings; // the file as written
    SettingsFile m_settingsFile;
    // Declared before m_store, which holds pointers to it and to m_settingsFile. Members are
    // destroyed in reverse order, so both outlive the store.
    MemorySecretStore m_secrets;
    SmtpSettingsStore m_store;
};

} // namespace

TEST_F(SmtpSettingsStoreTest, firstStartLoadsTheDefaultsAndAnnouncesThem)
{
    // Before loadPreferences(), the port and the reconnect flag already have values but the auth
    // type is still empty; loading fills in PLAIN.
    EXPECT_EQ(m_store.current().port, 25);
    EXPECT_TRUE(m_store.current().reconnect);
    EXPECT_TRUE(m_store.current().authType.isEmpty());

    int loaded = 0;
    // The signal's sender is the store itself.
    QObject::connect(&m_store, &SmtpSettingsStore::loaded, [&] { ++loaded; });
    m_store.loadPreferences();
    EXPECT_EQ(loaded, 1);
    const SmtpSettings& s = m_store.current();
    EXPECT_EQ(s.host, u""_s);
    EXPECT_EQ(s.port, 25);
    EXPECT_EQ(s.authType, u"PLAIN"_s);
    EXPECT_EQ(s.tlsType, 0);
    EXPECT_TRUE(s.reconnect);
    // The defaults alone leave the account unconfigured.
    EXPECT_FALSE(m_store.isConfigured());
    EXPECT_EQ(s.tlsTypeStr(), u"NONE"_s);
}

TEST_F(SmtpSettingsStoreTest, savesTheKeysAndKeepsThePasswordOutOfTheSettingsFile)
{
    // A password left under an old key must be gone from the file after the save.
    m_settings.setValue(u"authPassword"_s, u"left over"_s);
    SmtpSettingsInput input;
    // The padded values check that the save trims host, port, user and password before storing
    // them.
    input.host = u"  mail.example.org \n"_s;
    input.port = u" 587 "_s;
    input.authType = u"CRAM-MD5"_s;
    input.user = u" me "_s;
    input.password = u" Secret-Password "_s;
    input.tlsType = 2;
    input.reconnect = false;
    input.trustedFingerprint = u"AB:CD"_s + QString(60, u'0');
    int loaded = 0;
    QObject::connect(&m_store, &SmtpSettingsStore::loaded, [&] { ++loaded; });

    const SmtpSettingsStore::SaveResult result = m_store.save(input);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.storeDescription, u"memory"_s);
    EXPECT_EQ(loaded, 1);

    EXPECT_EQ(m_settings.value(u"smtpHost"_s).toString(), u"mail.example.org"_s);
    EXPECT_EQ(m_settings.value(u"smtpPort"_s).toString(), u"587"_s);
    EXPECT_EQ(m_settings.value(u"authType"_s).toString(), u"CRAM-MD5"_s);
    EXPECT_EQ(m_settings.value(u"authUser"_s).toString(), u"me"_s);
    EXPECT_EQ(m_settings.value(u"tlsType"_s).toInt(), 2);
    // A false reconnect flag is stored under pipeLine as the text 0.
    EXPECT_EQ(m_settings.value(u"pipeLine"_s).toString(), u"0"_s);
    EXPECT_EQ(m_secrets.secrets.value(u"smtpPassword"_s), u"Secret-Password"_s);
    m_settings.sync();
    QFile file(m_settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // The raw bytes must hold neither the password nor the old key's name.
    EXPECT_FALSE(stored.contains("Secret-Password"));
    EXPECT_FALSE(stored.contains("authPassword"));

    const SmtpSettings& s = m_store.current();
    EXPECT_EQ(s.host, u"mail.example.org"_s);
    EXPECT_EQ(s.port, 587);
    EXPECT_EQ(s.password, u"Secret-Password"_s);
    EXPECT_EQ(s.tlsTypeStr(), u"TLS"_s);
    EXPECT_FALSE(s.reconnect);
    EXPECT_TRUE(m_store.isConfigured());
    // The fingerprint comes back without colons and in lower case: "AB:CD" plus 60 zeros gives
    // "abcd" plus 60 zeros, 64 hex digits.
    EXPECT_EQ(s.trustedFingerprint(), u"abcd"_s + QString(60, u'0'));

    // A second store over the same files sees the same account.
    SmtpSettingsStore again(&m_settingsFile, &m_secrets);
    // A second store must find the password in the shared secret store, because the settings file
    // does not hold it.
    again.loadPreferences();
    EXPECT_EQ(again.current().trustedFingerprint(), s.trustedFingerprint());
    EXPECT_EQ(again.current().password, u"Secret-Password"_s);
}

TEST_F(SmtpSettingsStoreTest, numbersStoredAsTextAreReadByTheirLeadingDigits)
{
    // "2525abc" must be read as 2525: only the leading digits count.
    m_settings.setValue(u"smtpPort"_s, u"2525abc"_s);
    m_settings.setValue(u"tlsType"_s, u"1"_s);
    m_settings.setValue(u"pipeLine"_s, u"0"_s);
    m_store.loadPreferences();
    EXPECT_EQ(m_store.current().port, 2525);
    EXPECT_EQ(m_store.current().tlsType, 1);
    EXPECT_FALSE(m_store.current().reconnect);
    EXPECT_EQ(SmtpSettings::tlsTypeStringValue(1), u"SSL"_s);
    EXPECT_EQ(SmtpSettings::tlsTypeStringValue(2), u"TLS"_s);
    // A type outside the known ones, such as 7, is named NONE.
    EXPECT_EQ(SmtpSettings::tlsTypeStringValue(7), u"NONE"_s);
}

TEST_F(SmtpSettingsStoreTest, aConfirmedUnencryptedLoginIsKeptForItsHost)
{
    SmtpSettingsInput input;
    // The host has mixed case and padding; the list must keep it trimmed and lower-cased.
    input.host = u" Mail.Example.org "_s;
    input.port = u"25"_s;
    input.authType = u"LOGIN"_s;
    input.user = u"me"_s;
    input.password = u"secret"_s;
    ASSERT_TRUE(m_store.save(input).ok);
    EXPECT_FALSE(m_store.current().allowsPlaintextAuth()); // not confirmed, nothing kept

    input.allowPlaintextAuth = true;
    ASSERT_TRUE(m_store.save(input).ok);
    ASSERT_TRUE(m_store.save(input).ok); // kept once
    EXPECT_EQ(m_settings.value(u"smtpPlaintextAuthHosts"_s).toStringList(), QStringList{u"mail.example.org"_s});
    SmtpSettingsStore again(&m_settingsFile, &m_secrets);
    again.loadPreferences();
    EXPECT_TRUE(again.current().allowsPlaintextAuth());
    // Matching ignores case, and any other host is still refused.
    EXPECT_TRUE(again.current().allowsPlaintextAuthTo(u"MAIL.example.org"_s));
    EXPECT_FALSE(again.current().allowsPlaintextAuthTo(u"other.example.org"_s));
}

TEST_F(SmtpSettingsStoreTest, aSettingsFileThatCannotBeWrittenFailsTheSaveWithTheReason)
{
    // A plain file named blocker means "blocker/settings.ini" cannot be created, since its parent
    // is not a folder.
    QFile blocker(m_dir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsFile unwritable(m_dir.filePath(u"blocker/settings.ini"_s));
    SmtpSettingsStore store(&unwritable, &m_secrets);
    int loaded = 0;
    QObject::connect(&store, &SmtpSettingsStore::loaded, [&] { ++loaded; });
    SmtpSettingsInput input;
    input.host = u"mail.example.org"_s;
    input.port = u"25"_s;
    input.authType = u"NONE"_s;

    const SmtpSettingsStore::SaveResult result = store.save(input);
    EXPECT_FALSE(result.ok);
    // The reason names both the settings path and the file in the way.
    EXPECT_EQ(result.error, u"the settings could not be written to %1: %2 is not a folder"_s.arg(unwritable.fileName(),
                                                                                                 blocker.fileName()));
    // A failed save emits no loaded signal and leaves the store unconfigured, and setting a
    // fingerprint fails the same way.
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(store.isConfigured());
    EXPECT_FALSE(store.setTrustedFingerprint(u"mail.example.org"_s, 25, QString(64, u'a')).ok);
}

// OAuth 2.0 in place of the password: the provider, tenant and application id are settings; the
// client secret and the refresh token live in the secret store, and saving keeps the sign-in.
TEST_F(SmtpSettingsStoreTest, anOAuthAccountKeepsItsSecretsOutOfTheSettingsFile)
{
    // A password stored by an earlier setup must be removed when the account switches to OAuth.
    m_secrets.write(SmtpSettingsStore::PasswordKey, u"old password"_s);
    SmtpSettingsInput input;
    input.host = u"smtp.office365.com"_s;
    input.port = u"587"_s;
    input.user = u"ann@contoso.example"_s;
    input.tlsType = 2;
    input.oauth.provider = OAuthSettings::Provider::Microsoft;
    // Tenant and client id are padded to check that they are trimmed when written.
    input.oauth.tenant = u" organizations "_s;
    input.oauth.clientId = u" 0f6c2e1a-app "_s;
    input.oauth.clientSecret = u"Client-Secret-Value"_s;
    ASSERT_TRUE(m_store.save(input).ok);
    // Written after the save, as a sign-in would store it, so the second save at the end must keep
    // it.
    m_secrets.write(SmtpSettingsStore::RefreshTokenKey, u"Refresh-Token-Value"_s);

    EXPECT_EQ(m_settings.value(u"smtpOAuthProvider"_s).toString(), u"microsoft"_s);
    EXPECT_EQ(m_settings.value(u"smtpOAuthTenant"_s).toString(), u"organizations"_s);
    EXPECT_EQ(m_settings.value(u"smtpOAuthClientId"_s).toString(), u"0f6c2e1a-app"_s);
    EXPECT_FALSE(m_secrets.secrets.contains(SmtpSettingsStore::PasswordKey));
    m_settings.sync();
    QFile file(m_settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    for (const char* secret : {"Client-Secret-Value", "Refresh-Token-Value", "old password"})
        EXPECT_FALSE(stored.contains(secret)) << secret;

    const SmtpSettings& s = m_store.current();
    EXPECT_TRUE(s.oauth.isEnabled());
    EXPECT_EQ(s.oauth.clientSecret, u"Client-Secret-Value"_s);
    // The token endpoint embeds the tenant, and the scopes form one space-separated string for
    // SMTP.
    const OAuthSettings::Endpoints endpoints = s.oauth.endpoints(OAuthSettings::Service::Smtp);
    EXPECT_EQ(endpoints.token.toString(), u"https://login.microsoftonline.com/organizations/oauth2/v2.0/token"_s);
    EXPECT_EQ(endpoints.scopes, u"https://outlook.office.com/SMTP.Send offline_access"_s);

    ASSERT_TRUE(m_store.save(input).ok);
    EXPECT_TRUE(m_secrets.secrets.contains(SmtpSettingsStore::RefreshTokenKey));
}
