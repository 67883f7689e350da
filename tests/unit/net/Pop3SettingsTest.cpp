
/*
 * Covers the POP3 settings path. Pop3SettingsCheck validates raw form input and returns the first
 * problem together with its dialog words. Pop3SettingsStore saves trimmed values to an INI
 * settings file and the password to a secret store, and load reads them back into Pop3Settings,
 * whose pop3Info gives a one-line summary. A Fixture pairs the store with a QSettings view of the
 * same file, so tests see exactly what was written.
 */
#include "model/SettingsFile.h"
#include "net/Pop3SettingsCheck.h"
#include "net/Pop3SettingsStore.h"
#include "tests/support/MemorySecretStore.h"

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Members are initialised in declaration order, so dir exists before the paths under it are taken,
// and settingsFile and secrets exist before store points to them.
struct Fixture
{
    QTemporaryDir dir;
    QSettings settings{dir.filePath(u"settings.ini"_s), QSettings::IniFormat}; // the file as written
    SettingsFile settingsFile{dir.filePath(u"settings.ini"_s)};
    MemorySecretStore secrets;
    Pop3SettingsStore store{&settingsFile, &secrets};
};

// Input that passes every check: port 110 without TLS, with the clear-text login confirmed so that
// no authentication warning is raised.
Pop3SettingsInput valid()
{
    Pop3SettingsInput input;
    input.host = u"mail.example.org"_s;
    input.port = u"110"_s;
    input.user = u"ann"_s;
    input.password = u"secret"_s;
    input.allowPlaintextAuth = true; // confirmed for this host
    return input;
}

} // namespace

TEST(Pop3Settings, FreshInstallationAndSummaryShapes)
{
    Fixture f;
    int loaded = 0;
    // loaded is counted to show that load emits it once, even when no settings file exists yet.
    QObject::connect(&f.store, &Pop3SettingsStore::loaded, [&] { ++loaded; });
    f.store.load();
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(f.store.isConfigured());
    EXPECT_EQ(f.store.current().port, 110);
    EXPECT_EQ(f.store.pop3Info(), u"Not set yet. Press the Change button to set POP3 settings."_s);

    // Summary shape: host:port, then flags in braces only if any are set, with the encryption flag
    // before REMOVE. The default port is 110.
    Pop3Settings s;
    s.host = u"HOST"_s;
    EXPECT_EQ(s.pop3Info(), u"HOST:110"_s);
    s.deleteMessages = true;
    EXPECT_EQ(s.pop3Info(), u"HOST:110 {REMOVE}"_s);
    s.port = 995;
    s.tlsType = ServerSettings::TlsSsl;
    EXPECT_EQ(s.pop3Info(), u"HOST:995 {SSL,REMOVE}"_s);
    s.deleteMessages = false;
    EXPECT_EQ(s.pop3Info(), u"HOST:995 {SSL}"_s);
    s.tlsType = ServerSettings::TlsStartTls;
    EXPECT_EQ(s.pop3Info(), u"HOST:995 {STARTTLS}"_s);
}

TEST(Pop3Settings, ChecksInOrderWithTheirWords)
{
    struct Case
    {
        const char* what;
        std::function<void(Pop3SettingsInput&)> change;
        QString title;
        QString message;
    };
    const QString mandatory = u"This mandatory field can not be left empty!"_s;
    const QList<Case> cases = {
        {"empty host", [](auto& i) { i.host = u"  "_s; }, u"Error in field \"Host\""_s, mandatory},
        {"bad host", [](auto& i) { i.host = u"a b"_s; }, u"Error in field \"Host\""_s, {}},
        {"empty port", [](auto& i) { i.port = u""_s; }, u"Error in field \"Port\""_s, mandatory},
        {"port 65536", [](auto& i) { i.port = u"65536"_s; }, u"Error in field \"Port\""_s,
         u"Port number can not be more than 65535"_s},
        {"empty user", [](auto& i) { i.user = u""_s; }, u"Error in field \"User\""_s, mandatory},
        {"empty password", [](auto& i) { i.password = u" "_s; }, u"Error in field \"Password\""_s, mandatory},
        {"port 110 with SSL", [](auto& i) { i.tlsType = ServerSettings::TlsSsl; },
         u"Warning for field \"Encryption\""_s,
         u"You selected the standard POP3 port 110 usually used for a non-encrypted connection but enabled SSL "
         u"encryption!"_s},
        {"port 995 without SSL", [](auto& i) { i.port = u"995"_s; }, u"Warning for field \"Encryption\""_s,
         u"You selected the standard SSL port 995 usually used for an encrypted connection but did not enable SSL "
         u"encryption!"_s},
        // Not "did not enable SSL encryption": STARTTLS encrypts, only on the wrong port.
        {"port 995 with STARTTLS",
         [](auto& i) {
             i.port = u"995"_s;
             i.tlsType = ServerSettings::TlsStartTls;
         },
         u"Warning for field \"Encryption\""_s,
         u"You selected the standard SSL port 995, where the connection is encrypted from the first byte, but chose "
         u"STARTTLS, which starts unencrypted and is used on port 110!"_s},
        // USER and PASS carry the password as it is: not unencrypted without the user's word.
        {"password in clear text", [](auto& i) { i.allowPlaintextAuth = false; },
         u"Warning for field \"Authentication\""_s,
         u"With no encryption the password goes to mail.example.org in clear text, readable by anyone on the way. "
         u"Enable SSL, or confirm that this server may receive the password unencrypted."_s},
    };
    // Each case breaks one field of a valid input, so the first problem reported is the one for
    // that field. A case with an empty message checks only the title.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pop3SettingsInput input = valid();
        c.change(input);
        // With false, encryption and authentication warnings come back as problems; with true, the
        // port 995 warning below does not.
        const auto problem = Pop3SettingsCheck::firstProblem(input, false);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->title, c.title);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(problem->message, c.message);
        }
    }
    Pop3SettingsInput input = valid();
    input.port = u"995"_s;
    // A warning carries the two button texts for its dialog and the TLS type it suggests.
    const auto warning = Pop3SettingsCheck::firstProblem(input, false);
    EXPECT_EQ(warning->defaultButton, u"Enable SSL"_s);
    EXPECT_EQ(warning->otherButton, u"Leave NO SSL"_s);
    EXPECT_EQ(warning->suggestedTlsType, ServerSettings::TlsSsl);
    EXPECT_FALSE(Pop3SettingsCheck::firstProblem(input, true).has_value());
    // Port 0 is neither standard port, so no encryption warning applies, and it passes the range
    // check.
    input.port = u"0"_s;
    EXPECT_FALSE(Pop3SettingsCheck::firstProblem(input, false).has_value());

    // portWarning gives a short hint only when SSL is on port 110 or no encryption is on port 995;
    // port 110 without TLS or with STARTTLS gets an empty string.
    EXPECT_EQ(Pop3SettingsCheck::portWarning(u"110"_s, ServerSettings::TlsSsl), u"Standard SSL port is 995"_s);
    EXPECT_EQ(Pop3SettingsCheck::portWarning(u"995"_s, ServerSettings::TlsNone), u"Standard POP3 port is 110"_s);
    EXPECT_EQ(Pop3SettingsCheck::portWarning(u"110"_s, ServerSettings::TlsNone), u""_s);
    EXPECT_EQ(Pop3SettingsCheck::portWarning(u"110"_s, ServerSettings::TlsStartTls), u""_s);
}

TEST(Pop3Settings, SavedTrimmedWithThePasswordOutOfTheSettingsFile)
{
    Fixture f;
    Pop3SettingsInput input = valid();
    // Spaces around host and user and the leading zero of the port must not reach the file.
    input.host = u" mail.example.org "_s;
    input.port = u"0995"_s;
    input.user = u"   ann"_s;
    input.tlsType = ServerSettings::TlsSsl;
    input.deleteMessages = true;
    input.trustedFingerprint = QString(64, u'A');
    ASSERT_TRUE(f.store.save(input).ok);
    EXPECT_EQ(f.settings.value(u"pop3Host"_s).toString(), u"mail.example.org"_s);
    EXPECT_EQ(f.settings.value(u"pop3Port"_s).toString(), u"995"_s);
    EXPECT_EQ(f.settings.value(u"pop3User"_s).toString(), u"ann"_s);
    // The password is kept only in the secret store, never in the INI file.
    EXPECT_FALSE(f.settings.contains(u"pop3Password"_s));
    EXPECT_EQ(f.secrets.secrets.value(u"pop3Password"_s), u"secret"_s);

    // A second store on the same file and secret store reads back what the first one saved.
    Pop3SettingsStore again(&f.settingsFile, &f.secrets);
    again.load();
    EXPECT_EQ(again.current().user, u"ann"_s);
    EXPECT_EQ(again.current().password, u"secret"_s);
    EXPECT_EQ(again.current().tlsType, ServerSettings::TlsSsl);
    // This later save through f.store is not seen by again, which keeps what it loaded, as its SSL
    // summary shows.
    input.tlsType = ServerSettings::TlsStartTls;
    ASSERT_TRUE(f.store.save(input).ok);
    EXPECT_EQ(f.store.current().tlsType, ServerSettings::TlsStartTls);
    EXPECT_TRUE(again.current().deleteMessages);
    // The 64-character fingerprint is read back in lower case.
    EXPECT_EQ(again.current().trustedFingerprint(), QString(64, u'a'));
    EXPECT_EQ(again.pop3Info(), u"mail.example.org:995 {SSL,REMOVE}"_s);
}

// The confirmation for a password in clear text is kept per host, only for a connection without
// encryption, and a host without it keeps being asked about.
TEST(Pop3Settings, PlaintextPasswordConfirmedPerHost)
{
    Fixture f;
    Pop3SettingsInput input = valid();
    // The host is given with mixed case and surrounding spaces, yet the confirmation still matches
    // the plain lower-case name.
    input.host = u" Mail.Example.org "_s;
    ASSERT_TRUE(f.store.save(input).ok);
    EXPECT_TRUE(f.store.current().allowsPlaintextAuth());
    EXPECT_TRUE(f.store.current().allowsPlaintextAuthTo(u"mail.example.org"_s));
    EXPECT_FALSE(f.store.current().allowsPlaintextAuthTo(u"other.example.org"_s));
    input.host = u"secure.example.org"_s;
    // Switching to SSL drops the confirmation even though the input still allows plain text.
    input.tlsType = ServerSettings::TlsSsl;
    ASSERT_TRUE(f.store.save(input).ok);
    EXPECT_FALSE(f.store.current().allowsPlaintextAuth());
    input.allowPlaintextAuth = false;
    input.tlsType = ServerSettings::TlsNone;
    // Back to no encryption without consent, the check reports the Authentication field.
    EXPECT_EQ(Pop3SettingsCheck::firstProblem(input, false)->field, ServerSettingsProblem::Field::Authentication);
}
