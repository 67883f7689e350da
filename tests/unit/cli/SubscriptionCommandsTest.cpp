// letterfall-cli addressbook, subscribe and settings pop3, run in-process over temporary files.
#include "cli/SubscriptionCommands.h"
#include "cli/SettingsCommands.h"
#include "model/DocumentFile.h"
#include "model/SettingsFile.h"
#include "net/SecretStore.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture: each test gets a fresh temporary folder (m_dir) holding the document, settings.ini and
// the vCard book, plus m_secrets, a map that MemorySecretStore reads and writes, so a test can
// check a stored password directly without any system keyring.
class SubscriptionCommandsTest : public ::testing::Test
{
protected:
    // Outcome of one command run: its exit status and everything it wrote to standard output and
    // standard error. In these tests 0 means success and 2 means the command refused its input.
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };

    // Builds the settings environment that every command here uses. It opens settings.ini in the
    // temporary folder, keeps secrets in m_secrets and gives input as standard input. Each call
    // makes new factories over the same file and map, so what one run stores is seen by the next
    // run. The pop3 and subscribe tests depend on that.
    SettingsCommands::Environment environment(const QByteArray& input = {})
    {
        SettingsCommands::Environment env;
        const QString settings = path(u"settings.ini"_s);
        // The path is captured by value so the factory stays valid after this function returns;
        // each call opens a new SettingsFile on the same file.
        env.settings = [settings] { return std::make_unique<SettingsFile>(settings); };
        // Captures this, so the returned environment must not outlive the fixture: the store it
        // makes writes into m_secrets.
        env.secrets = [this]() -> std::unique_ptr<SecretStore> {
            return std::make_unique<MemorySecretStore>(&m_secrets);
        };
        // The input is copied into the lambda. With the default empty array, --password-stdin
        // reads nothing; environment("secret\n") gives it "secret\n".
        env.readStandardInput = [input] { return input; };
        return env;
    }

    // Runs command with arguments while both output streams write into the strings of the returned
    // Run.
    Run run(const CliCommand& command, const QStringList& arguments)
    {
        Run r;
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = command.run(arguments, streams);
        // Flushes both streams before r is returned; without this, text still buffered in a
        // QTextStream would be missing from r.out or r.err.
        out.flush();
        err.flush();
        return r;
    }

    // Runs the addressbook command with the default settings environment, which has no standard
    // input.
    Run addressBook(const QStringList& arguments)
    {
        SubscriptionCommands::Environment env;
        env.settings = environment();
        return run(SubscriptionCommands::addressBook(env), arguments);
    }

    // Every file a test makes lives in m_dir, so it goes away with the fixture.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Writes doc.lfd with one empty group "Main" and returns its path. Calling it again overwrites
    // the file, which the save-failure test uses to put the document back.
    QString makeDocument()
    {
        DocumentContents contents;
        auto main = Group::create();
        main->setName(u"Main"_s);
        contents.groups.append(main);
        const QString doc = path(u"doc.lfd"_s);
        EXPECT_TRUE(DocumentFile::write(doc, contents).ok());
        return doc;
    }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
    // returns a value; when the read fails the result is empty contents.
    DocumentContents read(const QString& file) const
    {
        DocumentContents contents;
        EXPECT_TRUE(DocumentFile::read(file, contents).ok());
        return contents;
    }

    QTemporaryDir m_dir;
    QMap<QString, QString> m_secrets;
};

const QByteArray Book = "BEGIN:VCARD\nVERSION:3.0\nN:One;Ann;;;\nEMAIL:ann@x.org\nCATEGORIES:Friends,Work/Team\n"
                        "END:VCARD\nBEGIN:VCARD\nVERSION:3.0\nN:Two;Bob;;;\nEMAIL:bob@x.org\nEND:VCARD\n";

} // namespace

// Preview first, then a real import, then the option checks, all on the same document and book.
TEST_F(SubscriptionCommandsTest, AddressBookPreviewsThenCreatesGroupsAndSaves)
{
    const QString doc = makeDocument();
    ASSERT_TRUE(TestFiles::writeAll(path(u"book.vcf"_s), Book));
    Run r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s), u"--groups-from-book"_s,
                         u"--from-address"_s, u"me@x.org"_s, u"--preview"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"E-mail\tFull name\tFirst name\tLast name\tGroups\n"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"ann@x.org\tAnn One\tAnn\tOne\tFriends;Work_Team\n"_s)) << r.out.toStdString();
    EXPECT_EQ(read(doc).groups.size(), 1);

    r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s), u"--groups-from-book"_s,
                     u"--from-address"_s, u"me@x.org"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Both cards are added. The Skipped line breaks down into header rows and suppression-list
    // hits, both zero here.
    EXPECT_EQ(r.out, u"Importing completed successfully\nRows read: 2\nAdded: 2\nUpdated: 0\nUnchanged: 0\nRefused: "
                     u"0\nSkipped: 0 (header row: 0, on the "
                     "suppression list: 0)\n"_s);
    const DocumentContents contents = read(doc);
    // Main plus the two groups made from Ann's categories.
    ASSERT_EQ(contents.groups.size(), 3);
    // Bob, who has no categories, is the first recipient of Main.
    EXPECT_EQ(contents.groups.at(0)->recipients().first()->address(), u"bob@x.org"_s);
    // The new groups come in no fixed order.
    QStringList created{contents.groups.at(1)->name(), contents.groups.at(2)->name()};
    created.sort();
    EXPECT_EQ(created, (QStringList{u"Friends"_s, u"Work_Team"_s}));

    // A name in --only-groups that the book does not offer fails with status 2, and the message
    // names a group the book does have ("Friends").
    r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s), u"--only-groups"_s, u"Enemies"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"“Friends”"_s)) << r.err.toStdString();
    // The option's former name still works, and the errors speak of options, not of window fields.
    r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s), u"--create-groups"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"--groups-from-book needs --from-address ADDRESS"_s)) << r.err.toStdString();
    // An address with no "@" is refused, and the message quotes it.
    r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s), u"--groups-from-book"_s,
                     u"--from-address"_s, u"me at x.org"_s});
    EXPECT_TRUE(r.err.contains(u"--from-address “me at x.org” is not a valid e-mail address"_s)) << r.err.toStdString();
}

// A device or a named pipe as the book is refused at once (it could grow without end or wait for a
// writer), as the address scan skips them.
TEST_F(SubscriptionCommandsTest, AddressBookReadsOnlyRegularFiles)
{
    // Runs the book check against both a character device and a named pipe.
    const QString doc = makeDocument();
    const QString pipe = path(u"book-pipe.vcf"_s);
    // Mode 0600 limits the pipe to the owner. Opening the pipe for reading would block with no
    // writer, so a prompt status 2 also shows that the file type is checked before anything is
    // read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& book : {u"/dev/zero"_s, pipe}) {
        const Run r = addressBook({doc, u"--group"_s, u"Main"_s, u"--book"_s, book});
        EXPECT_EQ(r.status, 2) << book.toStdString();
        EXPECT_TRUE(r.err.contains(u"“%1” is not a regular file or a folder"_s.arg(book))) << r.err.toStdString();
    }
    // Neither refused run added anyone to Main.
    EXPECT_TRUE(read(doc).groups.constFirst()->recipients().isEmpty());
}

TEST_F(SubscriptionCommandsTest, AddressBookNeedsTheDocumentAndItsGroup)
{
    const QString doc = makeDocument();
    ASSERT_TRUE(TestFiles::writeAll(path(u"book.vcf"_s), Book));
    // Two failing inputs: a group the document lacks, and a document that does not exist. For the
    // second, only the file name is looked for in the error.
    const struct
    {
        QString document;
        QString group;
        QString error;
    } cases[] = {
        {doc, u"Nobody"_s, u"the document has no group “Nobody”"_s},
        {path(u"missing.lfd"_s), u"Main"_s, u"missing.lfd"_s},
    };
    for (const auto& c : cases) {
        const Run r = addressBook({c.document, u"--group"_s, c.group, u"--book"_s, path(u"book.vcf"_s)});
        EXPECT_EQ(r.status, 2) << c.error.toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
        // A refusal writes nothing to standard output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_TRUE(read(doc).groups.constFirst()->recipients().isEmpty());
    // A failed run must not create the missing document as a side effect.
    EXPECT_FALSE(QFile::exists(path(u"missing.lfd"_s)));
}

TEST_F(SubscriptionCommandsTest, Pop3SettingsAreCheckedStoredAndShown)
{
    // Port 995 without --ssl is refused with a warning on the Encryption field and status 2.
    Run r = run(
        SettingsCommands::settings(environment("secret\n")),
        {u"pop3"_s, u"--host"_s, u"mail.x.org"_s, u"--port"_s, u"995"_s, u"--user"_s, u"ann"_s, u"--password-stdin"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(u"Warning for field \"Encryption\""_s)) << r.err.toStdString();
    // The user is given as " ann", and the saved summary shows "user ann", so the value is trimmed
    // before it is stored.
    r = run(SettingsCommands::settings(environment("secret\n")),
            {u"pop3"_s, u"--host"_s, u"mail.x.org"_s, u"--port"_s, u"995"_s, u"--ssl"_s, u"on"_s, u"--user"_s,
             u" ann"_s, u"--password-stdin"_s, u"--delete"_s, u"on"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(
        r.out.startsWith(u"POP3 settings saved: mail.x.org:995, ssl, user ann, handled requests are deleted."_s))
        << r.out.toStdString();
    // The password read from standard input loses its newline and goes to the secret store under
    // "pop3Password", not into settings.ini.
    EXPECT_EQ(m_secrets.value(u"pop3Password"_s), u"secret"_s);
    // With no options the command shows the stored settings. The password shows only as "set",
    // never as its text.
    r = run(SettingsCommands::settings(environment()), {u"pop3"_s});
    EXPECT_TRUE(r.out.contains(u"User: ann\n"_s));
    EXPECT_TRUE(r.out.contains(u"Password: set\n"_s));
    EXPECT_FALSE(r.out.contains(u"secret"_s));
    // 65536 is one past the largest port allowed, and the error text is compared exactly.
    r = run(SettingsCommands::settings(environment()), {u"pop3"_s, u"--port"_s, u"65536"_s});
    EXPECT_EQ(r.err, u"Error in field \"Port\": Port number can not be more than 65535\n"_s);

    // Without encryption the password goes as it is: only once confirmed, then for that host.
    const QStringList plain{u"pop3"_s, u"--host"_s, u"plain.x.org"_s, u"--port"_s, u"110"_s, u"--ssl"_s, u"off"_s};
    // Port 110 with --ssl off sends the password in clear text, so the first attempt is refused
    // and the warning names the host and the option that confirms it.
    r = run(SettingsCommands::settings(environment()), plain);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(u"Warning for field \"Authentication\": With no encryption the password goes to "
                                 "plain.x.org in clear text"_s))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"--allow-plaintext-auth"_s));
    r = run(SettingsCommands::settings(environment()), plain + QStringList{u"--allow-plaintext-auth"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    r = run(SettingsCommands::settings(environment()), {u"pop3"_s, u"--delete"_s, u"off"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

TEST_F(SubscriptionCommandsTest, SubscribeNeedsThePop3Settings)
{
    const QString doc = makeDocument();
    SubscriptionCommands::Environment env;
    env.settings = environment();
    Run r = run(SubscriptionCommands::subscribe(env), {doc, u"--group"_s, u"Main"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"the POP3 mailbox is not set up yet; give “letterfall-cli settings pop3” --host HOST "
                               u"--user USER --password-stdin"_s))
        << r.err.toStdString();

    // One option at a time: each call is stored, and what is still missing is told.
    struct Step
    {
        QStringList arguments;
        QString out;
    };
    // Giving only the host yields the default port 110. Each saved message ends by listing what is
    // still needed: first --user and --password-stdin, then only --password-stdin.
    const QList<Step> steps = {
        {{u"--host"_s, u"mail.x.org"_s, u"--allow-plaintext-auth"_s},
         u"POP3 settings saved: mail.x.org:110, unencrypted. No password is stored; --password-stdin keeps one "
         u"in the system keyring, or without one in a file only you can read.\nStill to give before the mailbox can be read: --user USER, --password-stdin.\n"_s},
        {{u"--user"_s, u"ann"_s},
         u"POP3 settings saved: mail.x.org:110, unencrypted, user ann. No password is stored; --password-stdin keeps "
         u"one in the system keyring, or without one in a file only you can read.\nStill to give before the mailbox can be read: --password-stdin.\n"_s},
    };
    for (const Step& step : steps) {
        // Labels any failure inside the loop with that step's arguments.
        SCOPED_TRACE(step.arguments.join(u' ').toStdString());
        r = run(SettingsCommands::settings(environment()), QStringList{u"pop3"_s} + step.arguments);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, step.out);
    }
    r = run(SubscriptionCommands::subscribe(env), {doc, u"--group"_s, u"Main"_s});
    EXPECT_EQ(r.status, 2);
    // Now that only the password is missing, the error asks for just that option.
    EXPECT_TRUE(r.err.contains(u"give “letterfall-cli settings pop3” --password-stdin"_s)) << r.err.toStdString();
    // A value given is checked even while others are missing.
    r = run(SettingsCommands::settings(environment()), {u"pop3"_s, u"--user"_s, u" "_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(u"Error in field \"User\""_s)) << r.err.toStdString();
}

namespace {

// A POP3 mailbox on 127.0.0.1 with one subscribe request; calls onQuit when a session ends.
class OneRequestMailbox
{
public:
    // listen() with no port lets the system pick a free port on the loopback address. Every
    // accepted connection is greeted with "+OK ready" and then answered line by line.
    OneRequestMailbox()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // Drains every pending connection, because one newConnection signal can stand for
            // several.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // The socket is the context object, so the connection is dropped when the socket
                // is deleted after it disconnects.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write("+OK ready\r\n");
            }
        });
    }
    // The port the settings must name so the command connects to this server.
    quint16 port() const { return m_server.serverPort(); }
    // Every line the client sent, trimmed and in order across all sessions, including PASS with
    // its password.
    QList<QByteArray> commands;
    // Called while QUIT is handled and before the reply, so a test can change files after the
    // mailbox has been read but before the command saves.
    std::function<void()> onQuit;

private:
    // Handles every complete line buffered on the socket; a partial line waits for the next
    // readyRead. STAT reports one message, UIDL gives it the id "req-1", and RETR 1 returns a
    // subscribe mail from Ann. Any other command, such as USER, PASS or DELE 1, gets a bare "+OK".
    void answer(QTcpSocket* socket)
    {
        while (socket->canReadLine()) {
            const QByteArray line = socket->readLine().trimmed();
            commands.append(line);
            if (line == "STAT")
                socket->write("+OK 1 100\r\n");
            else if (line == "UIDL")
                socket->write("+OK\r\n1 req-1\r\n.\r\n");
            else if (line == "RETR 1")
                socket->write("+OK\r\nFrom: Ann <ann@x.org>\r\nSubject: subscribe\r\n\r\nhi\r\n.\r\n");
            else if (line == "QUIT") {
                if (onQuit)
                    onQuit();
                socket->write("+OK bye\r\n");
                socket->disconnectFromHost();
            } else
                socket->write("+OK\r\n");
        }
    }

    QTcpServer m_server;
};

} // namespace

// The request leaves the mailbox only after the document holding its effect was saved: when the
// save fails, nothing is deleted and the error says so.
TEST_F(SubscriptionCommandsTest, SubscribeDeletesRequestsOnlyAfterTheSave)
{
    OneRequestMailbox mailbox;
    // --delete on tells the command to delete handled requests, and --allow-plaintext-auth
    // confirms the unencrypted login to 127.0.0.1.
    Run r = run(SettingsCommands::settings(environment("secret\n")),
                {u"pop3"_s, u"--host"_s, u"127.0.0.1"_s, u"--port"_s, QString::number(mailbox.port()), u"--user"_s,
                 u"ann"_s, u"--password-stdin"_s, u"--delete"_s, u"on"_s, u"--allow-plaintext-auth"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString doc = makeDocument();
    SubscriptionCommands::Environment env;
    env.settings = environment();
    // The document's file becomes a folder while the mailbox is read: the save must fail.
    mailbox.onQuit = [doc] {
        QFile::remove(doc);
        QDir().mkdir(doc);
    };
    r = run(SubscriptionCommands::subscribe(env), {doc, u"--group"_s, u"Main"_s});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(u"The document was not saved, so no request was deleted from the mailbox."_s))
        << r.err.toStdString();
    // Because the save failed, no DELE was ever sent.
    EXPECT_FALSE(mailbox.commands.contains("DELE 1"));

    // Second round: no hook, a fresh command log, and the document file restored, so only this
    // run's commands are compared below.
    mailbox.onQuit = nullptr;
    mailbox.commands.clear();
    ASSERT_TRUE(QDir().rmdir(doc));
    makeDocument();
    r = run(SubscriptionCommands::subscribe(env), {doc, u"--group"_s, u"Main"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Ann, the sender of the request, is now in Main.
    ASSERT_EQ(read(doc).groups.first()->recipients().size(), 1);
    // Read in one session, deleted by its id in the next one after the save.
    EXPECT_EQ(mailbox.commands, (QList<QByteArray>{"USER ann", "PASS secret", "UIDL", "STAT", "RETR 1", "QUIT",
                                                   "USER ann", "PASS secret", "UIDL", "DELE 1", "QUIT"}));
}

// The address book fills the document's custom fields only where --columns says so, the preview
// shows the mapping, and --only-groups takes the names the preview shows and makes no other group.
TEST_F(SubscriptionCommandsTest, AddressBookColumnsAndChosenGroups)
{
    // A document with group Main and one custom field named "City", so the mapping has a field
    // that no column fills by default.
    DocumentContents contents;
    GroupPtr main = DocumentBuilder::group(u"Main"_s);
    contents.groups.append(main);
    const FieldPtr city = DocumentBuilder::customField(u"City"_s, u"CITY"_s);
    contents.fields.append(city);
    const QString doc = path(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, contents).ok());
    ASSERT_TRUE(TestFiles::writeAll(path(u"book.vcf"_s), Book));
    const QStringList base{doc, u"--group"_s, u"Main"_s, u"--book"_s, path(u"book.vcf"_s)};
    // Finds the address in any group and returns its City value. A recipient with no fields gives
    // an empty string, and an address in no group gives "(missing)", so the two cases can be told
    // apart.
    const auto cityOf = [&](const QString& address) {
        for (const GroupPtr& group : read(doc).groups) {
            for (const RecipientPtr& r : group->recipients()) {
                if (r->address() == address)
                    return r->fields() ? r->fields()->value(city->uid()) : QString();
            }
        }
        return u"(missing)"_s;
    };

    // The default mapping fills the address from column 1 and the name from column 2, and leaves
    // City unfilled.
    Run r = addressBook(base + QStringList{u"--preview"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(u"\nMapping (change it with --columns):\n  Email address ← column 1 “E-mail”\n"
                               u"  Recipient name ← column 2 “Full name”\n  City ← nothing\n"_s))
        << r.out.toStdString();
    ASSERT_EQ(addressBook(base).status, 0);
    // Without --columns, Ann's City stays empty even though column 3 holds data.
    EXPECT_EQ(cityOf(u"ann@x.org"_s), QString()) << "the first name is no city";

    r = addressBook(base + QStringList{u"--columns"_s, u"email=1,name=2,City=3"_s, u"--preview"_s});
    EXPECT_TRUE(r.out.contains(u"  City ← column 3 “First name”\n"_s)) << r.out.toStdString();
    ASSERT_EQ(addressBook(base + QStringList{u"--columns"_s, u"email=1,name=2,City=3"_s}).status, 0);
    EXPECT_EQ(cityOf(u"ann@x.org"_s), u"Ann"_s);
    // A field name that the document does not have is refused.
    EXPECT_EQ(addressBook(base + QStringList{u"--columns"_s, u"Town=3"_s}).status, 2);
    // This --columns value is refused as well, with status 2.
    EXPECT_EQ(addressBook(base + QStringList{u"--columns"_s, u"1,2,group=5"_s}).status, 2);

    // Ann is in Friends and Work/Team; only the group the preview shows as Work_Team is chosen.
    r = addressBook(base + QStringList{u"--only-groups"_s, u"Work_Team"_s, u"--groups-from-book"_s, u"--from-address"_s,
                                       u"me@x.org"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList names;
    for (const GroupPtr& group : read(doc).groups)
        names.append(group->name());
    // Main keeps its place and the chosen group follows; no Friends group exists.
    EXPECT_EQ(names, (QStringList{u"Main"_s, u"Work_Team"_s}));
}
