// letterfall-cli send and reset without a server: argument checks, an incomplete SMTP account,
// reset, and the journal of an interrupted run replayed before anything else.
#include "cli/SendCommands.h"
#include "model/DataProvider.h"
#include "send/SecretStore.h"
#include "send/StatusJournal.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

class SendCommandsTest : public ::testing::Test
{
protected:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    void SetUp() override
    {
        NotificationCenter center;
        DataProvider data(center);
        data.loadData(QString());
        GroupPtr g = DB::group(u"G"_s, u"From"_s, u"from@x.test"_s);
        g->recipients() = {DB::recipient(u"a@x.test"_s), DB::recipient(u"b@x.test"_s), DB::recipient(u"c@x.test"_s)};
        g->recipients().at(0)->setStatus('S');
        g->recipients().at(1)->setStatus('F');
        data.setGroups({g});
        data.setLetters({DB::letter(u"Hello"_s, 0)});
        ASSERT_FALSE(data.saveData(m_doc).failed());
    }

    Run run(CliCommand command, const QStringList& arguments)
    {
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = command.run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }

    SendCommands::Environment environment() const
    {
        SendCommands::Environment env;
        const QString path = m_dir.filePath(u"settings.ini"_s);
        env.settings.settings = [path] { return std::make_unique<QSettings>(path, QSettings::IniFormat); };
        env.settings.secrets = []() -> std::unique_ptr<SecretStore> { return std::make_unique<MemorySecretStore>(); };
        return env;
    }

    QString statuses() const
    {
        NotificationCenter center;
        DataProvider data(center);
        data.loadData(m_doc);
        QString s;
        for (const RecipientPtr& r : data.groups().first()->recipients())
            s += QChar::fromLatin1(r->status());
        return s;
    }

    QTemporaryDir m_dir;
    QString m_doc = m_dir.filePath(u"c.lfd"_s);
};

} // namespace

TEST_F(SendCommandsTest, badArgumentsAndAnIncompleteAccountAreRefused)
{
    const struct
    {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "which document"},
        {{u"x.lfd"_s, u"--speed"_s, u"101"_s}, "--speed takes"},
        {{u"x.lfd"_s, u"--speed"_s, u"5"_s, u"--delay"_s, u"1"_s}, "exclude each other"},
        {{u"x.lfd"_s, u"--throttle"_s, u"10"_s}, "--throttle takes"},
        {{u"x.lfd"_s, u"--continue"_s, u"--anew"_s}, "exclude each other"},
        {{u"x.lfd"_s, u"--bogus"_s}, "unknown option"},
    };
    for (const auto& c : cases) {
        const Run r = run(SendCommands::send(environment()), c.arguments);
        EXPECT_EQ(r.status, CliExit::usageOrIoError);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
    }
    const Run r = run(SendCommands::send(environment()), {m_doc, u"--continue"_s});
    EXPECT_EQ(r.status, CliExit::usageOrIoError);
    EXPECT_TRUE(r.err.contains(u"SMTP settings are not complete"_s)) << r.err.toStdString();
    EXPECT_EQ(statuses(), u"SFU"_s);
}

TEST_F(SendCommandsTest, resetClearsEveryStatusAndReplaysAJournalFirst)
{
    StatusJournal journal(m_doc);
    ASSERT_TRUE(journal.append(0, 2, u"c@x.test"_s, 'S'));
    Run r = run(SendCommands::reset(environment()), {m_doc});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"recovered 1 status"_s)) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Reset 3 status(es).\n"_s);
    EXPECT_EQ(statuses(), u"UUU"_s);
    EXPECT_FALSE(QFile::exists(journal.path()));

    const QDateTime saved = QFileInfo(m_doc).lastModified();
    r = run(SendCommands::reset(environment()), {m_doc});
    EXPECT_EQ(r.out, u"Reset 0 status(es).\n"_s);
    EXPECT_EQ(QFileInfo(m_doc).lastModified(), saved); // nothing changed, nothing written
}
