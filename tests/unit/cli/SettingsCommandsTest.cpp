// letterfall-cli settings smtp / show, over a temporary settings file and an in-memory secret
// store.
#include "cli/SettingsCommands.h"
#include "model/SettingsFile.h"
#include "net/SecretStore.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Each test has its own folder and secret map. The map outlives every run within a test, so a
// password stored by one run is seen by the next.
class SettingsCommandsTest : public ::testing::Test
{
protected:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    Run run(const QStringList& arguments, const QByteArray& input = {})
    {
        SettingsCommands::Environment env;
        // Copied each time run is called, so changing m_settingsPath before a run, as the
        // unwritable-file test does, takes effect.
        const QString path = m_settingsPath;
        env.settings = [path] { return std::make_unique<SettingsFile>(path); };
        // Each store gets a pointer to m_secrets, so stored passwords land in the fixture's map,
        // where the tests read them.
        env.secrets = [this]() -> std::unique_ptr<SecretStore> {
            return std::make_unique<MemorySecretStore>(&m_secrets);
        };
        env.readStandardInput = [input] { return input; };
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = SettingsCommands::settings(env).run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }

    // Always reads settings.ini in the folder, not m_settingsPath, and gives an empty array when
    // the file does not exist.
    QByteArray settingsFile() const
    {
        QFile file(m_dir.filePath(u"settings.ini"_s));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the path, since member order sets the order of initialisation and
    // m_settingsPath needs m_dir.
    QTemporaryDir m_dir;
    QString m_settingsPath = m_dir.filePath(u"settings.ini"_s);
    QMap<QString, QString> m_secrets;
};

} // namespace

TEST_F(SettingsCommandsTest, storesCheckedSettingsAndShowsThemWithoutThePassword)
{
    // The host is given with spaces around it and the fingerprint in upper case; standard input
    // holds two lines.
    const Run saved = run({u"smtp"_s, u"--host"_s, u" mail.example.org "_s, u"--port"_s, u"587"_s, u"--tls"_s,
                           u"starttls"_s, u"--auth"_s, u"LOGIN"_s, u"--user"_s, u"me"_s, u"--password-stdin"_s,
                           u"--reconnect"_s, u"off"_s, u"--trust-fingerprint"_s, QString(64, u'C')},
                          "Top-Secret\nignored\n");
    ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
    EXPECT_TRUE(saved.out.contains(u"kept in memory"_s));
    // Only the first line of standard input becomes the password.
    EXPECT_EQ(m_secrets.value(u"smtpPassword"_s), u"Top-Secret"_s);
    // The password goes to the secret store and never into the settings file.
    EXPECT_FALSE(settingsFile().contains("Top-Secret"));

    const Run shown = run({u"show"_s});
    ASSERT_EQ(shown.status, 0);
    // Shows the trimmed host, the fingerprint in lower case, and "Password: set" in place of the
    // password.
    EXPECT_EQ(shown.out, u"Host: mail.example.org\nPort: 587\nEncryption: starttls\nAuthentication: LOGIN\nUser: me\n"
                         u"Password: set\nReconnect for every message: off\nTrusted certificate: "_s +
                             QString(64, u'c') + u"\nConfigured: yes\n"_s);
    EXPECT_FALSE(shown.out.contains(u"Top-Secret"_s));

    // Options not given keep their values.
    ASSERT_EQ(run({u"smtp"_s, u"--reconnect"_s, u"on"_s}).status, 0);
    // Only --reconnect was given, so the user and the password remain.
    EXPECT_TRUE(run({u"show"_s}).out.contains(u"User: me\nPassword: set\nReconnect for every message: on"_s));
}

TEST_F(SettingsCommandsTest, refusesWhatTheDialogRefusesWithTheSameWords)
{
    // A host of a single space counts as empty.
    const Run noHost = run({u"smtp"_s, u"--host"_s, u" "_s, u"--auth"_s, u"NONE"_s});
    EXPECT_EQ(noHost.status, 2);
    EXPECT_EQ(noHost.err, u"Error in field \"Host\": This mandatory field can not be left empty!\n"_s);

    const Run bigPort = run({u"smtp"_s, u"--host"_s, u"h.example"_s, u"--port"_s, u"70000"_s, u"--auth"_s, u"NONE"_s});
    EXPECT_EQ(bigPort.err, u"Error in field \"Port\": Port number can not be more than 65535\n"_s);

    const Run warned = run({u"smtp"_s, u"--host"_s, u"h.example"_s, u"--port"_s, u"465"_s, u"--auth"_s, u"NONE"_s});
    // A warning refuses too, with status 2.
    EXPECT_EQ(warned.status, 2);
    EXPECT_TRUE(warned.err.startsWith(u"Warning for field \"Encryption\": You selected the standard SSL port 465 for "
                                      u"your SMTP server but did not enable SSL encryption option!\n"_s));
    // The refused run wrote no host to the settings file.
    EXPECT_TRUE(settingsFile().isEmpty() || !settingsFile().contains("smtpHost"));

    // --keep-encryption accepts the warning, and the same settings are saved.
    const Run kept = run({u"smtp"_s, u"--host"_s, u"h.example"_s, u"--port"_s, u"465"_s, u"--auth"_s, u"NONE"_s,
                          u"--keep-encryption"_s});
    EXPECT_EQ(kept.status, 0) << kept.err.toStdString();

    // Unknown option values and unknown options are refused with status 2.
    EXPECT_EQ(run({u"smtp"_s, u"--tls"_s, u"maybe"_s}).status, 2);
    EXPECT_EQ(run({u"smtp"_s, u"--bogus"_s}).status, 2);
    EXPECT_EQ(run({u"smtp"_s, u"--tls"_s, u"ssl"_s, u"--auth"_s, u"PLAIN"_s, u"--user"_s, u" "_s}).err,
              u"Error in field \"User\": This mandatory field can not be left empty if one of the "
              u"authentication mechanisms is enabled!\n"_s);
}

// Each call changes what it gives and checks the result; what is still missing is told, and
// send refuses the account until it is complete.
TEST_F(SettingsCommandsTest, theAccountIsSetOneStepAtATime)
{
    // Host and port without --auth are refused, with a hint to give --auth NONE.
    const Run plain = run({u"smtp"_s, u"--host"_s, u"mail.example.org"_s, u"--port"_s, u"25"_s});
    EXPECT_EQ(plain.status, 2);
    EXPECT_TRUE(plain.err.contains(u"If the server takes mail without a login, give --auth NONE"_s))
        << plain.err.toStdString();

    struct Step
    {
        QStringList arguments;
        QByteArray input;
        QString out;
    };
    // Each step adds one piece, and the reply lists what is still missing until the password
    // completes the account.
    const QList<Step> steps = {
        {{u"--host"_s, u"mail.example.org"_s, u"--port"_s, u"587"_s, u"--tls"_s, u"starttls"_s},
         {},
         u"SMTP settings saved. No password is stored; --password-stdin keeps one in the system keyring, or without "
         u"one in a file only you can read.\nStill to give before "
         u"sending: --user USER, --password-stdin (or --auth NONE if the server takes mail without a login).\n"_s},
        {{u"--user"_s, u"me"_s},
         {},
         u"SMTP settings saved. No password is stored; --password-stdin keeps one in the system keyring, or without "
         u"one in a file only you can read.\nStill to give before "
         u"sending: --password-stdin (or --auth NONE if the server takes mail without a login).\n"_s},
        {{u"--password-stdin"_s}, "pw\n", u"SMTP settings saved. The password is kept in memory.\n"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.arguments.join(u' ').toStdString());
        const Run r = run(QStringList{u"smtp"_s} + step.arguments, step.input);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, step.out);
    }
    // Authentication shows PLAIN though no step gave --auth.
    EXPECT_TRUE(run({u"show"_s})
                    .out.contains(u"Host: mail.example.org\nPort: 587\nEncryption: starttls\n"
                                  u"Authentication: PLAIN\nUser: me\nPassword: set\n"_s));
}

TEST_F(SettingsCommandsTest, withoutLoginItSaysWhereAPasswordWouldBeKept)
{
    // Lower-case "none" is accepted, and the reply still says where a password would be kept.
    const Run r = run({u"smtp"_s, u"--host"_s, u"relay.example.org"_s, u"--port"_s, u"25"_s, u"--auth"_s, u"none"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(
        r.out,
        u"SMTP settings saved. No password is stored; --password-stdin keeps one in the system keyring, or without one in a file only you can read.\n"_s);
}

TEST_F(SettingsCommandsTest, aPasswordGoesUnencryptedOnlyToAHostTheUserConfirmed)
{
    // PLAIN without encryption, with the password on standard input.
    const QStringList plain = {u"smtp"_s,   u"--host"_s, u"Mail.Example.org"_s,
                               u"--port"_s, u"25"_s,     u"--tls"_s,
                               u"none"_s,   u"--auth"_s, u"PLAIN"_s,
                               u"--user"_s, u"me"_s,     u"--password-stdin"_s};
    const Run refused = run(plain, "secret\n");
    EXPECT_EQ(refused.status, 2);
    // The warning names the host as typed, in mixed case.
    EXPECT_TRUE(refused.err.startsWith(u"Warning for field \"Authentication\": With PLAIN and no encryption the "
                                       u"password goes to Mail.Example.org in clear text"_s))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(u"--allow-plaintext-auth"_s));
    EXPECT_TRUE(refused.out.isEmpty());
    // A refusal saves nothing and prints nothing on standard output.
    EXPECT_FALSE(settingsFile().contains("smtpHost"));

    // CRAM-MD5 never sends the password itself.
    QStringList cram = plain;
    // Swaps only the mechanism and keeps every other argument.
    cram[cram.indexOf(u"PLAIN"_s)] = u"CRAM-MD5"_s;
    EXPECT_EQ(run(cram, "secret\n").status, 0);

    const Run confirmed = run(plain + QStringList{u"--allow-plaintext-auth"_s}, "secret\n");
    ASSERT_EQ(confirmed.status, 0) << confirmed.err.toStdString();
    // The confirmed host is stored in lower case.
    EXPECT_TRUE(settingsFile().contains("smtpPlaintextAuthHosts=mail.example.org"));
    // Confirmed once for the host: LOGIN and later changes need no new confirmation, another
    // host does.
    EXPECT_EQ(run({u"smtp"_s, u"--auth"_s, u"LOGIN"_s}).status, 0);
    // A later change of mechanism needs no new confirmation, but a different host with PLAIN and
    // no encryption is refused again with status 2.
    EXPECT_EQ(run({u"smtp"_s, u"--host"_s, u"other.example.org"_s}).status, 2);
}

TEST_F(SettingsCommandsTest, aSettingsFileThatCannotBeWrittenIsAnErrorNotSaved)
{
    // A path below a plain file cannot be written, whoever runs the test.
    QFile blocker(m_dir.filePath(u"blocker"_s));
    // An empty plain file, so a path below it cannot be a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Read by run at each call, so both commands below write there.
    m_settingsPath = m_dir.filePath(u"blocker/settings.ini"_s);
    // The reason names both the full settings path and the blocking file.
    const QString reason =
        u"the settings could not be written to %1: %2 is not a folder\n"_s.arg(m_settingsPath, blocker.fileName());

    // Refused with status 2 and the reason prefixed by the command's name, and no claim of saving.
    const Run smtp = run({u"smtp"_s, u"--host"_s, u"mail.example.org"_s, u"--auth"_s, u"NONE"_s});
    EXPECT_EQ(smtp.status, 2);
    EXPECT_EQ(smtp.err, u"letterfall-cli settings smtp: "_s + reason);
    EXPECT_FALSE(smtp.out.contains(u"saved"_s));

    // pop3 fails on the same path with the same reason under its own name.
    const Run pop3 = run({u"pop3"_s, u"--host"_s, u"mail.example.org"_s, u"--user"_s, u"me"_s, u"--password-stdin"_s,
                          u"--allow-plaintext-auth"_s},
                         "secret\n");
    EXPECT_EQ(pop3.status, 2);
    EXPECT_EQ(pop3.err, u"letterfall-cli settings pop3: "_s + reason);
    EXPECT_FALSE(pop3.out.contains(u"saved"_s));
}
