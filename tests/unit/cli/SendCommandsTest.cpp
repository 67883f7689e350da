// letterfall-cli send and reset without a server: argument checks, an incomplete SMTP account,
// reset, the journal of an interrupted run replayed before anything else, and whole runs over a
// fake transport: what reaches the journal and when the document is saved.
#include "cli/SendCommands.h"
#include "model/DataProvider.h"
#include "model/SettingsFile.h"
#include "net/SecretStore.h"
#include "send/QtSendingClock.h"
#include "send/StatusJournal.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/send/SendingFakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

// A translation of the engine's texts as a translator might word them: the message counter
// with its number first.
class GermanEngineTexts : public QTranslator
{
public:
    // Nothing is loaded into this translator, so it reports itself as holding texts; with no file
    // loaded, the base class would call it empty.
    bool isEmpty() const override { return false; }
    // Ignores the disambiguation and the plural count. For any pair not in the table it returns a
    // null string, which Qt's lookup treats as no translation, so the English source text is used.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Keys are "context|source". The English half must match the engine's source text
        // character for character, including " ..." and "[%1 of %2]", or the lookup misses and the
        // English text shows through.
        static const QHash<QByteArray, QString> texts = {
            {"MailSenderController|Connecting ...", u"Verbindung wird aufgebaut ..."_s},
            {"MailSenderController|Delivering message [%1 of %2]", u"%1 von %2: Nachricht wird zugestellt"_s},
            {"MailSenderController|Finished", u"Fertig"_s},
            {"SendingRunResult|Sending completed successfully", u"Senden abgeschlossen"_s},
            {"SendingRunResult|Messages delivered in this run: %1", u"In diesem Lauf zugestellt: %1"_s},
            {"SendingRunResult|Messages refused in this run: %1", u"In diesem Lauf abgelehnt: %1"_s},
            {"SendingRunResult|Messages not tried in this run: %1", u"In diesem Lauf nicht versucht: %1"_s},
            {"SendingRunResult|Number of recipients: %1", u"Empfänger: %1"_s},
            {"SendingRunResult|Successful recipients: %1", u"Erfolgreiche Empfänger: %1"_s},
            {"SendingRunResult|Unprocessed recipients: %1", u"Unbearbeitete Empfänger: %1"_s},
            {"SendingRunResult|Faulty recipients: %1", u"Fehlerhafte Empfänger: %1"_s},
        };
        // For example, context "SendingRunResult" and source "Faulty recipients: %1" build the key
        // "SendingRunResult|Faulty recipients: %1", which yields "Fehlerhafte Empfänger: %1".
        return texts.value(QByteArray(context) + '|' + source);
    }
};

// Each test gets its own temporary folder, and the document and the settings file are paths inside
// it, so nothing carries over from one test to the next.
class SendCommandsTest : public ::testing::Test
{
protected:
    // One command's exit status, with everything it wrote to standard output and standard error.
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    // Writes one group of three recipients, the first marked 'S' and the second 'F'. The third
    // keeps the status a new recipient gets, which statuses() reads as "SFU".
    void SetUp() override
    {
        DataProvider data;
        data.loadData(QString());
        GroupPtr g = DB::group(u"G"_s, u"From"_s, u"from@x.test"_s);
        g->recipients() = {DB::recipient(u"a@x.test"_s), DB::recipient(u"b@x.test"_s), DB::recipient(u"c@x.test"_s)};
        g->recipients().at(0)->setStatus('S');
        g->recipients().at(1)->setStatus('F');
        data.setGroups({g});
        data.setLetters({DB::letter(u"Hello"_s, 0)});
        // A failed save aborts the test here, before its body runs against a missing or stale
        // document.
        ASSERT_FALSE(data.saveData(m_doc).failed());
    }

    Run run(CliCommand command, const QStringList& arguments)
    {
        // The -1 is overwritten by the command's return value.
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = command.run(arguments, streams);
        // QTextStream buffers its writes; without these flushes the tail of the output could still
        // sit in the stream when r is returned.
        out.flush();
        err.flush();
        return r;
    }

    // An environment whose SMTP account is not complete: environment() writes no settings itself,
    // and each secrets call builds a MemorySecretStore without a map of its own.
    SendCommands::Environment environment() const
    {
        SendCommands::Environment env;
        const QString path = m_dir.filePath(u"settings.ini"_s);
        // The path is captured by value, so the factory stays usable after this function returns,
        // and each call builds a new SettingsFile on it.
        env.settings.settings = [path] { return std::make_unique<SettingsFile>(path); };
        env.settings.secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<MemorySecretStore>(); };
        return env;
    }

    // Reloads the document from the disk, so it shows what the command saved, not what it holds in
    // memory. It gives one character per recipient, group after group.
    QString statuses() const
    {
        DataProvider data;
        data.loadData(m_doc);
        QString s;
        for (const GroupPtr& g : data.groups())
            for (const RecipientPtr& r : g->recipients())
                s += QChar::fromLatin1(r->status());
        return s;
    }

    // A complete SMTP account and a fake server that answers with reply, on the event loop.
    SendCommands::Environment fakeServerEnvironment(std::function<FakeTransport::Reply(int, const Recipient&)> reply)
    {
        SendCommands::Environment env = environment();
        // Written through QSettings to the same INI file the SettingsFile factory reads. The host
        // and authType NONE are enough for the account to count as complete, and sync() puts them
        // on the disk before the command starts.
        QSettings settings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
        settings.setValue(u"smtpHost"_s, u"127.0.0.1"_s);
        settings.setValue(u"authType"_s, u"NONE"_s);
        settings.sync();
        // The tests expect one call per connection the command opens. Each transport shares the
        // fixture's clock and answers every message with reply. The lambda captures this, so the
        // environment must not outlive the fixture.
        env.transport = [this, reply]() -> std::unique_ptr<MessageTransport> {
            auto transport = std::make_unique<FakeTransport>(m_transportClock);
            transport->reply = reply;
            return transport;
        };
        return env;
    }

    // Groups of recipients "<group letter><n>@x.test" with the given statuses; a lowercase
    // letter marks a disabled recipient.
    void writeDocument(const QStringList& groups, int letters)
    {
        DataProvider data;
        data.loadData(QString());
        QList<GroupPtr> list;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            GroupPtr group = DB::group(u"G%1"_s.arg(g + 1), u"From"_s, u"from@x.test"_s);
            for (qsizetype r = 0; r < groups.at(g).size(); ++r) {
                const QChar c = groups.at(g).at(r);
                RecipientPtr recipient = DB::recipient(u"%1%2@x.test"_s.arg(QChar(char16_t(u'a' + g))).arg(r + 1));
                // The status is the character in upper case, and a recipient is enabled only when
                // the character was upper case, so 's' gives a disabled recipient that still has
                // status 'S'.
                recipient->setStatus(char(c.toUpper().toLatin1()));
                recipient->setEnabled(c.isUpper());
                group->recipients().append(recipient);
            }
            list.append(group);
        }
        data.setGroups(list);
        QList<LetterPtr> letterList;
        for (int l = 1; l <= letters; ++l)
            letterList.append(DB::letter(u"L%1"_s.arg(l), 0));
        data.setLetters(letterList);
        // An ASSERT in a void helper leaves only the helper, but the failure is still recorded
        // against the test.
        ASSERT_FALSE(data.saveData(m_doc).failed());
    }

    // The journal's entries as "status group recipient".
    QStringList journalEntries() const
    {
        // Without a journal file the list is empty, which is what the tests expect before the
        // first recipient settles.
        QFile file(StatusJournal::pathFor(m_doc));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList entries;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (qsizetype i = 1; i < lines.size(); ++i) // the first line is the header
            if (!lines.at(i).isEmpty())
                entries.append(QString::fromUtf8(lines.at(i).split('\t').mid(0, 3).join(' ')));
        return entries;
    }

    // One clock shared by every FakeTransport the fixture builds.
    QtSendingClock m_transportClock;

    // Declared before m_doc because members are initialised in declaration order, and m_doc's
    // initialiser asks m_dir for a path.
    QTemporaryDir m_dir;
    QString m_doc = m_dir.filePath(u"c.lfd"_s);
};

} // namespace

TEST_F(SendCommandsTest, badArgumentsAndAnIncompleteAccountAreRefused)
{
    // Each case pairs the arguments with a piece of the error they must produce.
    const struct
    {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "DOC is missing"},
        {{u"x.lfd"_s, u"--speed"_s, u"101"_s}, "--speed takes"},
        {{u"x.lfd"_s, u"--speed"_s, u"5"_s, u"--delay"_s, u"1"_s}, "exclude each other"},
        {{u"x.lfd"_s, u"--throttle"_s, u"10"_s}, "--throttle takes"},
        {{u"x.lfd"_s, u"--continue"_s, u"--anew"_s}, "exclude each other"},
        {{u"x.lfd"_s, u"--connections"_s, u"0"_s}, "--connections takes a number from 1 to 16"},
        {{u"x.lfd"_s, u"--connections"_s, u"17"_s}, "--connections takes"},
        {{u"x.lfd"_s, u"--rate"_s, u"100/d"_s}, "--rate takes N/s, N/m or N/h"},
        {{u"x.lfd"_s, u"--rate"_s, u"0/s"_s}, "--rate takes"},
        {{u"x.lfd"_s, u"--bogus"_s}, "unknown option"},
    };
    // Every case names x.lfd, which does not exist, and usage error texts are still expected, so
    // these problems are reported rather than trouble with the file.
    for (const auto& c : cases) {
        const Run r = run(SendCommands::send(environment()), c.arguments);
        EXPECT_EQ(r.status, CliExit::usageOrIoError);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    // With a real document and arguments that pass, the incomplete account from environment() is
    // what stops the run.
    const Run r = run(SendCommands::send(environment()), {m_doc, u"--continue"_s});
    EXPECT_EQ(r.status, CliExit::usageOrIoError);
    EXPECT_TRUE(r.err.contains(u"SMTP settings are not complete"_s)) << r.err.toStdString();
    // Still "SFU" as SetUp wrote it: refusing the account left the document untouched.
    EXPECT_EQ(statuses(), u"SFU"_s);
}

TEST_F(SendCommandsTest, resetClearsEveryStatusAndReplaysAJournalFirst)
{
    StatusJournal journal(m_doc);
    ASSERT_TRUE(journal.append(0, 2, u"c@x.test"_s, 'S'));
    Run r = run(SendCommands::reset(), {m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The replay turns "SFU" into "SFS", so three statuses are not 'U' and the reset reports 3.
    EXPECT_TRUE(r.err.contains(u"recovered 1 status"_s)) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Reset 3 status(es).\n"_s);
    EXPECT_EQ(statuses(), u"UUU"_s);
    // Once the journal has been replayed and the document reset and saved, the journal file is
    // gone.
    EXPECT_FALSE(QFile::exists(journal.path()));

    // The second reset finds only 'U', and the unchanged modification time shows the document was
    // not written again.
    const QDateTime saved = QFileInfo(m_doc).lastModified();
    r = run(SendCommands::reset(), {m_doc});
    EXPECT_EQ(r.out, u"Reset 0 status(es).\n"_s);
    EXPECT_EQ(QFileInfo(m_doc).lastModified(), saved); // nothing changed, nothing written
}

TEST_F(SendCommandsTest, saveEveryNSavesAfterExactlyNSettledRecipients)
{
    const struct
    {
        // N for --save-every and the number of letters; N = 0 means no save until the run ends.
        int saveEvery;
        int letters;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "--save-every " << c.saveEvery << ", " << c.letters << " letter(s)");
        // Rewritten for each case, so every case starts from seven unsent recipients.
        writeDocument({u"UUUUUUU"_s}, c.letters);
        // Before each message the document on the disk holds the statuses of the last multiple
        // of N recipients settled so far, no more and no fewer.
        QStringList seen, expected;
        const auto reply = [&](int message, const Recipient&) {
            // The expectation takes a recipient's letters as sent one after another, so message /
            // letters recipients are settled before this message. With N = 3 and two letters,
            // message 9 has 4 settled and 3 saved, so the disk must read "SSSUUUU".
            const int settled = message / c.letters;
            // With N = 0 this is 0 at every message: nothing is saved before the end.
            const int saved = c.saveEvery > 0 ? settled / c.saveEvery * c.saveEvery : 0;
            seen.append(statuses());
            expected.append(QString(saved, u'S') + QString(7 - saved, u'U'));
            return FakeTransport::Accept;
        };
        const Run r = run(SendCommands::send(fakeServerEnvironment(reply)),
                          {m_doc, u"--save-every"_s, QString::number(c.saveEvery)});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        // One reply per recipient and letter: 7, 7, 14 and 7 messages for the four cases.
        EXPECT_EQ(seen.size(), 7 * c.letters);
        EXPECT_EQ(seen, expected);
        // The end of the run saves all seven, whatever N was.
        EXPECT_EQ(statuses(), u"SSSSSSS"_s);
        // A run that finishes leaves no journal behind.
        EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
    }
}

TEST_F(SendCommandsTest, everySettledRecipientReachesTheJournalWithItsOwnOutcome)
{
    // Two letters each; a recipient's status is its last letter's outcome. b2 was sent before
    // (Continue skips it) and a2 is disabled (and keeps its status), so the positions are the
    // document's, not the run's.
    writeDocument({u"UsU"_s, u"USU"_s}, 2);
    //                       a1    a3    b1    b3
    const QString pattern = u"ARRAAARR"_s;
    // The pattern is indexed by message number, two per recipient: a1 gets A then R and ends 'F',
    // a3 gets R then A and ends 'S', b1 gets A, A and b3 gets R, R. The list gives the journal
    // line for each recipient in the order they settle, with the document's indices.
    const QStringList settled = {u"F 0 0"_s, u"S 0 2"_s, u"S 1 0"_s, u"F 1 2"_s};
    QStringList seen, expected;
    const auto reply = [&](int message, const Recipient&) {
        seen.append(journalEntries().join(u", "));
        // Before message m exactly m / 2 recipients have settled; message 5, b1's second letter,
        // expects the first two entries.
        expected.append(settled.mid(0, message / 2).join(u", "));
        return pattern.at(message) == u'A' ? FakeTransport::Accept : FakeTransport::Refuse;
    };
    // With --continue, b2 is skipped as already sent. --save-every 0 leaves the journal to record
    // each settled recipient while the run lasts.
    const Run r =
        run(SendCommands::send(fakeServerEnvironment(reply)), {m_doc, u"--continue"_s, u"--save-every"_s, u"0"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(seen, expected);
    // a1 and b3 end 'F', a2 keeps the 'S' it was written with, and the rest are 'S'. The summary
    // counts 5 recipients, leaving out the disabled a2; 3 of them succeeded, b2 among them from an
    // earlier run.
    EXPECT_EQ(statuses(), u"FSSSSF"_s);
    // Refusals make it no success; the run's own counts come before the document's.
    EXPECT_TRUE(r.out.startsWith(u"Sending completed with 2 failed\nMessages delivered in this run: 4\n"
                                 u"Messages refused in this run: 4\nMessages not tried in this run: 0\n"
                                 u"Number of recipients: 5\n"
                                 u"Successful recipients: 3\n  of them sent in an earlier run: 1\n"
                                 u"Unprocessed recipients: 0\nFaulty recipients: 2\n"_s))
        << r.out.toStdString();
    const qsizetype a1 = r.out.indexOf(u"Failed: a1@x.test (G1)"_s);
    const qsizetype b3 = r.out.indexOf(u"Failed: b3@x.test (G2)"_s);
    // Failures are listed in document order, a1 before b3.
    EXPECT_TRUE(a1 >= 0 && b3 > a1) << r.out.toStdString();
    EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
}

TEST_F(SendCommandsTest, theCheckBeforeARunStopsItOnWhatBlocksAndShowsTheWarnings)
{
    // terminal makes both standard input and standard error count as a terminal, typed is fed to
    // readLine, messages counts replies from the fake server, and line is the start of one
    // expected line of standard error.
    const struct
    {
        const char* name;
        std::function<void(DataProvider&)> spoil;
        bool terminal;
        QStringList typed; // answers on the terminal
        int status;
        int messages;
        const char* line; // a line of standard error
    } cases[] = {
        {"no sender address",
         [](DataProvider& d) { d.groups().first()->setFromAddress({}); },
         false,
         {},
         1,
         0,
         "letterfall-cli send: blocks the run: The group “G1” has no sender address."},
        {"blocking before the question",
         [](DataProvider& d) { d.groups().first()->setFromAddress({}); },
         true,
         {u"y"_s},
         1,
         0,
         "letterfall-cli send: nothing was sent; correct what blocks the run in"},
        {"a warning is accepted",
         [](DataProvider& d) { d.letters().first()->setSubject({}); },
         false,
         {},
         0,
         3,
         "letterfall-cli send: warning: A letter has an empty subject."},
        {"a warning shown before the question, refused",
         [](DataProvider& d) { d.letters().first()->setSubject({}); },
         true,
         {u"n"_s},
         SendCommands::exitCancelled,
         0,
         "letterfall-cli send: warning: A letter has an empty subject."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeDocument({u"UUU"_s}, 1);
        {
            // The enclosing block ends this provider before the command loads the same document.
            DataProvider data;
            data.loadData(m_doc);
            // Clearing the first group's sender blocks the run; clearing the first letter's
            // subject only warns.
            c.spoil(data);
            ASSERT_FALSE(data.saveData(m_doc).failed());
        }
        int messages = 0;
        SendCommands::Environment env = fakeServerEnvironment([&](int, const Recipient&) {
            ++messages;
            return FakeTransport::Accept;
        });
        QStringList typed = c.typed;
        // Both flags follow the case together.
        env.stdinIsTerminal = env.stderrIsTerminal = c.terminal;
        // Returns nullopt once the typed answers run out, as at the end of input.
        env.readLine = [&typed]() -> std::optional<QString> {
            if (typed.isEmpty())
                return std::nullopt;
            return typed.takeFirst();
        };
        const Run r = run(SendCommands::send(env), {m_doc});
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(messages, c.messages);
        const QStringList lines = r.err.split(u'\n');
        const auto line = std::find_if(lines.cbegin(), lines.cend(),
                                       [&](const QString& l) { return l.startsWith(QString::fromUtf8(c.line)); });
        EXPECT_NE(line, lines.cend()) << r.err.toStdString();
        // On a terminal the problems come first, and the question only when nothing blocks.
        const qsizetype question = r.err.indexOf(u"[y/N]"_s);
        // The question comes only on a terminal and only when nothing blocks, so in the second
        // case the "y" is never read.
        EXPECT_EQ(question >= 0, c.terminal && c.status != 1) << r.err.toStdString();
        if (question >= 0)
            EXPECT_LT(r.err.indexOf(QString::fromUtf8(c.line)), question);
        // Either all three messages went out and were saved as sent, or none did.
        EXPECT_EQ(statuses(), messages ? u"SSS"_s : u"UUU"_s);
        EXPECT_FALSE(QFile::exists(StatusJournal::pathFor(m_doc)));
    }
}

// One-click unsubscribe set up while its secret cannot be read (another keyring, a session
// without one): the check says so, and the run sends nothing unless told to go without it.
TEST_F(SendCommandsTest, anUnreadableOneClickSecretStopsTheRunUnlessAccepted)
{
    writeDocument({u"UUU"_s}, 1);
    int messages = 0;
    SendCommands::Environment env = fakeServerEnvironment([&](int, const Recipient&) {
        ++messages;
        return FakeTransport::Accept;
    });
    {
        QSettings settings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
        // Destroying QSettings at the end of the block writes the URL to settings.ini before the
        // command reads it; the account written by fakeServerEnvironment stays.
        settings.setValue(u"listUnsubscribeUrl"_s, u"https://lists.example.org/u?t={TOKEN}"_s);
    }
    const QString warning = u"One-click unsubscribe is set up (https://lists.example.org/u?t={TOKEN}), but its "
                            "secret cannot be read"_s;

    // --check only reports: exit status 0, the warning on standard output, and no message sent.
    Run r = run(SendCommands::send(env), {m_doc, u"--check"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(u"warning: "_s + warning)) << r.out.toStdString();

    // A real run stops on the warning with exitFailed and names the option that goes on without
    // the secret.
    r = run(SendCommands::send(env), {m_doc});
    EXPECT_EQ(r.status, SendCommands::exitFailed);
    EXPECT_TRUE(r.err.contains(warning)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"--without-one-click-unsubscribe"_s)) << r.err.toStdString();
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(statuses(), u"UUU"_s);

    // With that option all three recipients are sent.
    r = run(SendCommands::send(env), {m_doc, u"--without-one-click-unsubscribe"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(messages, 3);

    // With the secret readable there is nothing to say.
    QMap<QString, QString> secrets{{u"listUnsubscribeSecret"_s, QString(64, u'a')}};
    // The factory gives each store a pointer to the map holding a 64-character
    // listUnsubscribeSecret, and the map outlives the runs below.
    env.settings.secrets = [&secrets]() -> std::unique_ptr<SecretStore> {
        return std::make_unique<MemorySecretStore>(&secrets);
    };
    r = run(SendCommands::send(env), {m_doc, u"--check"_s});
    EXPECT_FALSE(r.out.contains(warning)) << r.out.toStdString();
}

TEST_F(SendCommandsTest, severalConnectionsAndARateLimitFromTheCommandLine)
{
    // Two letters each over three connections, saved after every second recipient: whatever the
    // document on the disk shows before a message, a recipient marked sent there has had both
    // letters, and each settled recipient reaches the journal once.
    writeDocument({u"UUUUUUU"_s}, 2);
    QHash<QString, int> handed;
    bool sentTooEarly = false;
    // Loads the document from the disk before each message and flags any recipient marked sent
    // there that has not yet been handed both letters.
    const auto reply = [&](int, const Recipient& recipient) {
        DataProvider onDisk;
        onDisk.loadData(m_doc);
        // handed.value gives 0 for an address not seen yet.
        for (const RecipientPtr& r : onDisk.groups().first()->recipients())
            if (r->status() == Recipient::StatusSent && handed.value(r->address()) < 2)
                sentTooEarly = true;
        // Counted after the check, so the message being handed out now does not count yet.
        handed[recipient.address()] += 1;
        return FakeTransport::Accept;
    };
    int made = 0;
    SendCommands::Environment env = fakeServerEnvironment(reply);
    // The original factory is copied out before env.transport is replaced, so the wrapper counts
    // each call and still builds the fake transport.
    const auto makeTransport = env.transport;
    env.transport = [&made, makeTransport] {
        ++made;
        return makeTransport();
    };
    const Run r = run(SendCommands::send(env),
                      {m_doc, u"--connections"_s, u"3"_s, u"--rate"_s, u"500/s"_s, u"--save-every"_s, u"2"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // One transport per connection.
    EXPECT_EQ(made, 3);
    EXPECT_FALSE(sentTooEarly);
    // All seven addresses, each handed exactly two letters: 14 messages over the three
    // connections.
    EXPECT_EQ(handed.size(), 7);
    for (int count : std::as_const(handed))
        EXPECT_EQ(count, 2);
    EXPECT_EQ(statuses(), u"SSSSSSS"_s);
    EXPECT_TRUE(r.out.contains(u"over 3 connection(s), limit 500 messages per second\n"_s)) << r.out.toStdString();
}

// send in its own words: the account in the question as the settings command names it, each
// status line once in a log, and an account without its login refused with what completes it.
TEST_F(SendCommandsTest, speaksInTheCommandLinesOwnWords)
{
    writeDocument({u"UUU"_s}, 1);
    const auto accept = [](int, const Recipient&) { return FakeTransport::Accept; };
    SendCommands::Environment env = fakeServerEnvironment(accept);
    // The "y" answers the question asked before sending.
    QStringList typed{u"y"_s};
    env.stdinIsTerminal = env.stderrIsTerminal = true;
    env.readLine = [&typed]() -> std::optional<QString> {
        return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed.takeFirst());
    };
    Run r = run(SendCommands::send(env), {m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Only the host and authType were written, yet the question shows port 25.
    EXPECT_TRUE(r.err.contains(u"through 127.0.0.1:25, unencrypted, a new connection for every message? [y/N]"_s))
        << r.err.toStdString();

    // A log gets each status once, the last message's too; --throttle off is taken as in options.
    r = run(SendCommands::send(fakeServerEnvironment(accept)), {m_doc, u"--anew"_s, u"--throttle"_s, u"off"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The second run uses --anew, which sends all three again although the first run marked them
    // 'S'. Its log must show the last status line exactly once.
    EXPECT_EQ(r.err.count(u"Delivering message [3 of 3]\n"_s), 1) << r.err.toStdString();

    {
        QSettings settings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat);
        // Switching to PLAIN with no user or password makes the account incomplete again, and the
        // error names what completes it.
        settings.setValue(u"authType"_s, u"PLAIN"_s);
    }
    r = run(SendCommands::send(env), {m_doc, u"--anew"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"the SMTP settings are not complete; give “letterfall-cli settings smtp” --user USER "
                               u"--password-stdin"_s))
        << r.err.toStdString();
}

// The command line shows the engine's progress and summary by their counts, never by reading
// the engine's (translated) texts.
TEST_F(SendCommandsTest, progressAndSummaryAreRightWhenTheEngineSpeaksGerman)
{
    GermanEngineTexts german;
    // Installed for the whole process and removed at the end, so later tests see the English texts
    // again.
    QCoreApplication::installTranslator(&german);
    // One recipient is already sent; --continue sends only the other two, so the counter reads 2
    // of 2.
    writeDocument({u"SUU"_s}, 1);
    const auto accept = [](int, const Recipient&) { return FakeTransport::Accept; };
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "log");
        SendCommands::Environment env = fakeServerEnvironment(accept);
        env.stdinIsTerminal = env.stderrIsTerminal = terminal;
        // --yes skips the question on a terminal.
        const Run r = run(SendCommands::send(env), {m_doc, u"--continue"_s, u"--yes"_s});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        if (terminal) {
            // The engine's states as they come, and the counter drawn by the command line.
            EXPECT_TRUE(r.err.contains(u"\r\x1b[KVerbindung wird aufgebaut ..."_s)) << r.err.toStdString();
            // "\r\x1b[K" returns to the start of the line and clears it, so each status overwrites
            // the last on a terminal.
            EXPECT_TRUE(r.err.contains(u"\r\x1b[KMessage 2 of 2 "_s)) << r.err.toStdString();
            // The engine's translated counter text never reaches a terminal.
            EXPECT_FALSE(r.err.contains(u"Nachricht wird zugestellt"_s)) << r.err.toStdString();
        } else {
            // In a log each engine status stands on its own line, translated.
            EXPECT_TRUE(r.err.contains(u"\nVerbindung wird aufgebaut ...\n1 von 2: Nachricht wird zugestellt\n"
                                       u"2 von 2: Nachricht wird zugestellt\n"_s))
                << r.err.toStdString();
        }
        // "of them sent in an earlier run" stays in the command line's English among the
        // translated lines.
        EXPECT_TRUE(
            r.out.startsWith(u"Senden abgeschlossen\nIn diesem Lauf zugestellt: 2\nIn diesem Lauf abgelehnt: 0\n"
                             u"In diesem Lauf nicht versucht: 0\nEmpfänger: 3\n"
                             u"Erfolgreiche Empfänger: 3\n  of them sent in an earlier run: 1\n"
                             u"Unbearbeitete Empfänger: 0\nFehlerhafte Empfänger: 0\n"_s))
            << r.out.toStdString();
        // Restores "SUU" for the next pass, since this pass marked all three sent.
        writeDocument({u"SUU"_s}, 1);
    }
    QCoreApplication::removeTranslator(&german);
}
