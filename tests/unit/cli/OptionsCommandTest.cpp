// letterfall-cli options: shows and changes the options window's values with its checks.
#include "cli/OptionsCommand.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class OptionsCommandTest : public ::testing::Test
{
protected:
    struct Run
    {
        int status;
        QString out;
        QString err;
    };

    Run run(const QStringList& arguments)
    {
        const QString path = m_dir.filePath(u"settings.ini"_s);
        Run r{-1, {}, {}};
        QTextStream out(&r.out), err(&r.err);
        CliStreams streams{out, err};
        r.status = OptionsCommand::options([path] {
                       return std::make_unique<QSettings>(path, QSettings::IniFormat);
                   }).run(arguments, streams);
        out.flush();
        err.flush();
        return r;
    }
    QSettings settings() const { return QSettings(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat); }

    QTemporaryDir m_dir;
};

TEST_F(OptionsCommandTest, ShowsTheDefaultsOfAFirstStart)
{
    const Run r = run({});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(u"Speed: 100 (no delay between messages)"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"Throttling: off"_s));
    EXPECT_TRUE(r.out.contains(u"Subscribe keywords: subscribe; add me; opt-in"_s));
}

TEST_F(OptionsCommandTest, SetStoresTheKeysTheWindowReads)
{
    const Run r =
        run({u"set"_s, u"--speed"_s, u"95"_s, u"--throttle"_s, u"100:5m"_s, u"--subscribe"_s, u" join ; add me "_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"pause 5 minutes after every 100 messages"_s)) << r.out.toStdString();
    QSettings s = settings();
    EXPECT_EQ(s.value(u"speedValue"_s).toInt(), 95);
    EXPECT_EQ(s.value(u"throttleEnable"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"throttleCount"_s).toInt(), 100);
    EXPECT_EQ(s.value(u"throttleDelay"_s).toInt(), 5);
    EXPECT_EQ(s.value(u"throttleUnits"_s).toInt(), 1);
    EXPECT_EQ(s.value(u"pop3Subscribe"_s).toString(), u"join ; add me"_s);

    // Options not given keep their values; a pause of 0 switches throttling off as the window does.
    ASSERT_EQ(run({u"set"_s, u"--throttle"_s, u"20:0h"_s}).status, 0);
    QSettings after = settings();
    EXPECT_EQ(after.value(u"speedValue"_s).toInt(), 95);
    EXPECT_EQ(after.value(u"throttleEnable"_s).toInt(), 0);
    EXPECT_EQ(after.value(u"throttleCount"_s).toInt(), 1);
    EXPECT_EQ(after.value(u"throttleUnits"_s).toInt(), 0);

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
    EXPECT_TRUE(settings().allKeys().isEmpty());
}

} // namespace
