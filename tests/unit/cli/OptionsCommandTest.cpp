// letterfall-cli options: shows and changes the options window's values with its checks.
#include "cli/OptionsCommand.h"
#include "compose/OutgoingMessageBuilder.h"
#include "model/BuiltInFields.h"
#include "model/SettingsFile.h"
#include "send/UnsubscribeSettings.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Runs OptionsCommand directly. It uses a settings file in a temporary directory and an in-memory
// secret store held by the fixture.
class OptionsCommandTest : public ::testing::Test
{
protected:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    // Each call builds a fresh SettingsFile and MemorySecretStore from factories. The secret map
    // belongs to the fixture, so secrets persist across runs within one test. The path is copied
    // when run() is called, so changing m_settingsPath beforehand redirects the run.
    Run run(const QStringList& arguments)
    {
        const QString path = m_settingsPath;
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        QMap<QString, QString>* secrets = &m_secrets;
        r.status = OptionsCommand::options([path] { return std::make_unique<SettingsFile>(path); },
                                           [secrets]() -> std::unique_ptr<SecretStore> {
                                               return std::make_unique<MemorySecretStore>(secrets);
                                           })
                       .run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }
    // A separate reader of the ini file. Opened after run(), it sees what was written, but it
    // always uses settings.ini, not m_settingsPath.
    QSettings settings() const { return QSettings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat); }

    QTemporaryDir m_dir;
    // Initialised from m_dir, which is declared first and so is constructed first.
    QString m_settingsPath = m_dir.filePath(u"settings.ini"_s);
    QMap<QString, QString> m_secrets;
};

TEST_F(OptionsCommandTest, ShowsTheDefaultsOfAFirstStart)
{
    // No arguments and no settings file: the first-start defaults are printed.
    const Run r = run({});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(u"Speed: 100 (no delay between messages)"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"Throttling: off"_s));
    EXPECT_TRUE(r.out.contains(u"Subscribe keywords: subscribe; add me; opt-in"_s));
}

TEST_F(OptionsCommandTest, SetStoresTheKeysTheWindowReads)
{
    // "100:5m" is COUNT:PAUSE with a unit suffix. The subscribe list is stored trimmed at its
    // ends, with its inner spacing kept.
    const Run r =
        run({u"set"_s, u"--speed"_s, u"95"_s, u"--throttle"_s, u"100:5m"_s, u"--subscribe"_s, u" join ; add me "_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"pause 5 minutes after every 100 messages"_s)) << r.out.toStdString();
    QSettings s = settings();
    EXPECT_EQ(s.value(u"speedValue"_s).toInt(), 95);
    EXPECT_EQ(s.value(u"throttleEnable"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"throttleCount"_s).toInt(), 100);
    EXPECT_EQ(s.value(u"throttleDelay"_s).toInt(), 5);
    // The "m" suffix is stored as units 1.
    EXPECT_EQ(s.value(u"throttleUnits"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"pop3Subscribe"_s).toString(), u"join ; add me"_s);

    // Options not given keep their values; a pause of 0 switches throttling off as the window does.
    ASSERT_EQ(run({u"set"_s, u"--throttle"_s, u"20:0h"_s}).status, 0);
    QSettings after = settings();
    EXPECT_EQ(after.value(u"speedValue"_s).toInt(), 95);
    // Switching off also stores count 1 and units 0, not the 20 and "h" that were given.
    EXPECT_EQ(after.value(u"throttleEnable"_s).toInt(), 0);
    EXPECT_EQ(after.value(u"throttleCount"_s).toInt(), 1);
    EXPECT_EQ(after.value(u"throttleUnits"_s).toInt(), 0);

    // --defaults restores speed 100.
    ASSERT_EQ(run({u"set"_s, u"--defaults"_s}).status, 0);
    EXPECT_EQ(settings().value(u"speedValue"_s).toInt(), 100);
}

TEST_F(OptionsCommandTest, RefusesWhatTheWindowRefusesAndStoresNothing)
{
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    // Keyword lists made only of separators or whitespace count as empty. Also refused: speed 101,
    // a count that is too large, a throttle without a colon, an option without a value, and an
    // unknown option.
    const QList<Case> cases{
        {{u"set"_s, u"--subscribe"_s, u";; "_s},
         u"Error in field \"Subscribe Keywords\": You must have at least one subscribe keyword!"_s},
        {{u"set"_s, u"--unsubscribe"_s, u" \n"_s},
         u"Error in field \"Unsubscribe Keywords\": You must have at least one unsubscribe keyword!"_s},
        {{u"set"_s, u"--speed"_s, u"101"_s}, u"--speed takes a number from 0 to 100"_s},
        {{u"set"_s, u"--throttle"_s, u"1000000:5"_s}, u"--throttle takes COUNT:PAUSE"_s},
        {{u"set"_s, u"--throttle"_s, u"5m"_s}, u"--throttle takes COUNT:PAUSE"_s},
        {{u"set"_s, u"--speed"_s}, u"--speed needs a value"_s},
        {{u"set"_s, u"--colour"_s, u"red"_s}, u"unknown option"_s},
    };
    for (const Case& c : cases) {
        const Run r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
    }
    // No key at all: a refused run writes none of its valid parts either.
    EXPECT_TRUE(settings().allKeys().isEmpty());
}

TEST_F(OptionsCommandTest, OneClickUnsubscribeIsSetWithASecretKeptOutOfTheSettingsFile)
{
    // The URL carries placeholders for the recipient address and the unsubscribe token.
    const QString url = u"https://example.org/u?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN}"_s;
    Run r = run({u"set"_s, u"--list-unsubscribe"_s, u"lists@example.org"_s, u"--one-click-url"_s, url});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"List-Unsubscribe address: lists@example.org\n"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"One-click unsubscribe URL: "_s + url + u'\n'));
    EXPECT_EQ(settings().value(u"listUnsubscribeUrl"_s).toString(), url);
    // Setting the URL created a 64-character secret, kept only in the secret store.
    const QString secret = m_secrets.value(u"listUnsubscribeSecret"_s);
    ASSERT_EQ(secret.size(), 64);
    QFile file(m_dir.filePath(u"settings.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw settings file must not contain the secret.
    EXPECT_FALSE(file.readAll().contains(secret.toLatin1()));

    // unsubscribe-secret prints the secret alone, on one line.
    r = run({u"unsubscribe-secret"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, secret + u'\n');
    ASSERT_EQ(run({u"set"_s, u"--one-click-url"_s, url}).status, 0);
    EXPECT_EQ(m_secrets.value(u"listUnsubscribeSecret"_s), secret); // kept, so old links stay valid

    // What a run builds from these settings.
    SettingsFile s(m_settingsPath);
    MemorySecretStore store(&m_secrets);
    OutgoingMessageOptions options;
    // Builds the outgoing-message options from the stored settings the way a run does. It then
    // builds a message for a plain-text letter.
    UnsubscribeSettings::apply(options, s, &store);
    QList<FieldPtr> fields;
    // Every built-in field definition is included, so the placeholders in the URL can be expanded.
    for (const auto& definition : BuiltInFields::all)
        fields.append(BuiltInFields::makeField(definition));
    const GroupPtr group = Group::create();
    group->setFromAddress(u"club@example.org"_s);
    const RecipientPtr recipient = Recipient::create();
    recipient->setAddress(u"ann@example.net"_s);
    const LetterPtr letter = Letter::create();
    letter->setType(Letter::TypePlainText);
    const QByteArray bytes = OutgoingMessageBuilder(fields, options).build(*group, *recipient, *letter).bytes;
    // In the URL the address is percent-encoded (@ becomes %40), and the token is computed from
    // the secret and the address. The header folds before its mailto part.
    EXPECT_TRUE(
        bytes.contains("List-Unsubscribe: <https://example.org/u?a=ann%40example.net&t=" +
                       OutgoingMessageBuilder::unsubscribeToken(secret.toLatin1(), u"ann@example.net"_s).toLatin1() +
                       ">,\r\n <mailto:lists@example.org?subject=unsubscribe>\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("List-Unsubscribe-Post: List-Unsubscribe=One-Click\r\n"));

    // Refused values change nothing; "" switches each off.
    EXPECT_EQ(run({u"set"_s, u"--one-click-url"_s, u"http://example.org/u"_s}).status, 2);
    EXPECT_EQ(run({u"set"_s, u"--list-unsubscribe"_s, u"not an address"_s}).status, 2);
    EXPECT_EQ(settings().value(u"listUnsubscribeUrl"_s).toString(), url);
    // Empty strings switch off both the one-click URL and the List-Unsubscribe address.
    ASSERT_EQ(run({u"set"_s, u"--one-click-url"_s, u""_s, u"--list-unsubscribe"_s, u""_s}).status, 0);
    EXPECT_TRUE(run({}).out.contains(u"One-click unsubscribe URL: off\n"_s));
}

} // namespace

TEST_F(OptionsCommandTest, ASettingsFileThatCannotBeWrittenIsAnErrorNotSaved)
{
    // A path below a plain file cannot be written, whoever runs the test.
    QFile blocker(m_dir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // run() reads m_settingsPath when it is called, so this redirect takes effect. The folder for
    // the path cannot be made because blocker is a plain file.
    m_settingsPath = m_dir.filePath(u"blocker/settings.ini"_s);
    const Run r = run({u"set"_s, u"--speed"_s, u"50"_s});
    EXPECT_EQ(r.status, 2);
    // The error names both the settings path and the file that blocks its folder.
    EXPECT_EQ(r.err, u"letterfall-cli options: the settings could not be written to %1: %2 is not a folder\n"_s.arg(
                         m_settingsPath, blocker.fileName()));
    // No "saved" message appears after a failed write.
    EXPECT_FALSE(r.out.contains(u"saved"_s));
}

TEST_F(OptionsCommandTest, ConnectionsAndRateLimitAreStoredAndChecked)
{
    // "90/m" is a count per unit, and "m" is stored as units 1.
    Run r = run({u"set"_s, u"--connections"_s, u"4"_s, u"--rate"_s, u"90/m"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"Connections: 4\nRate limit: 90 messages per minute\n"_s)) << r.out.toStdString();
    QSettings s = settings();
    EXPECT_EQ(s.value(u"smtpConnections"_s).toInt(), 4);
    EXPECT_EQ(s.value(u"rateLimitCount"_s).toInt(), 90);
    EXPECT_EQ(s.value(u"rateLimitUnits"_s).toInt(), 1);

    // Both bad values are refused with usageOrIoError. Each error starts with the option's name
    // followed by "takes".
    for (const QStringList& bad : {QStringList{u"--connections"_s, u"17"_s}, QStringList{u"--rate"_s, u"fast"_s}}) {
        r = run(QStringList{u"set"_s} + bad);
        EXPECT_EQ(r.status, CliExit::usageOrIoError);
        EXPECT_TRUE(r.err.contains(bad.first() + u" takes"_s)) << r.err.toStdString();
    }
    // "off" switches the rate limit off, while connections stay at 4.
    r = run({u"set"_s, u"--rate"_s, u"off"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"Connections: 4\nRate limit: off\n"_s)) << r.out.toStdString();
}
