// The options: keys and defaults, the keyword checks, the throttling rule and the SMTP summary.

#include "send/SendingOptions.h"
#include "model/SettingsFile.h"
#include "net/SmtpSettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class SendingOptionsTest : public ::testing::Test
{
protected:
    // Members initialise in declaration order, so the temporary folder exists before both settings
    // objects take a path in it; each test starts from a fresh, empty folder.
    QTemporaryDir m_dir;
    QSettings m_settings{m_dir.filePath(u"options.ini"_s), QSettings::IniFormat}; // the file as written
    SettingsFile m_settingsFile{m_dir.filePath(u"options.ini"_s)};
};

} // namespace

// An empty settings file loads as the defaults, and each load emits loaded exactly once.
TEST_F(SendingOptionsTest, aFirstStartHasTheDefaultsAndAnnouncesThem)
{
    int loaded = 0;
    SendingOptionsStore store(&m_settingsFile);
    QObject::connect(&store, &SendingOptionsStore::loaded, [&] { ++loaded; });
    store.load();
    EXPECT_EQ(loaded, 1);
    const SendingOptions& o = store.current();
    EXPECT_EQ(o.speedValue, 100);
    EXPECT_FALSE(o.throttleEnable);
    EXPECT_EQ(o.throttleCount, 1);
    EXPECT_EQ(o.throttleDelay, 1);
    EXPECT_EQ(o.throttleUnits, 0);
    EXPECT_EQ(o.pop3Subscribe, u"subscribe; add me; opt-in"_s);
    EXPECT_EQ(o.pop3Unsubscribe,
              u"unsubscribe; remove me; opt-out; daemon; postmaster; bounce; undelivered; returned; invalid"_s);
    // Keyword lists are split at semicolons, with the spaces around each keyword trimmed.
    EXPECT_EQ(SendingOptions::keywords(o.pop3Subscribe), (QStringList{u"subscribe"_s, u"add me"_s, u"opt-in"_s}));
}

// A rejected save returns a problem naming the form field and its message, and the subscribe list
// is checked first.
TEST_F(SendingOptionsTest, keywordListsNeedOneKeyword)
{
    SendingOptionsStore store(&m_settingsFile);
    SendingOptions o;
    o.pop3Subscribe = u";; "_s;
    SendingOptionsProblem p = store.save(o);
    EXPECT_EQ(p.field, u"Subscribe Keywords"_s);
    EXPECT_EQ(p.message, u"You must have at least one subscribe keyword!"_s);
    o.pop3Subscribe = u"join"_s;
    // Whitespace of any kind between semicolons still leaves the list empty.
    o.pop3Unsubscribe = u" ;\n\r\t\v; "_s;
    p = store.save(o);
    EXPECT_EQ(p.field, u"Unsubscribe Keywords"_s);
    EXPECT_EQ(p.message, u"You must have at least one unsubscribe keyword!"_s);
    // Neither rejected save wrote any key to the file.
    EXPECT_FALSE(m_settings.contains(u"pop3Subscribe"_s)); // nothing stored
}

// A throttling pause of zero stores throttling as off, with count, delay and units back at 1, 1
// and 0, while the other fields are kept as given.
TEST_F(SendingOptionsTest, aPauseOfZeroStoresThrottlingOff)
{
    SendingOptionsStore store(&m_settingsFile);
    SendingOptions o;
    o.speedValue = 42;
    o.throttleEnable = true;
    o.throttleCount = 5;
    o.throttleDelay = 0;
    o.throttleUnits = 2;
    o.pop3Subscribe = u"  join  \n"_s;
    ASSERT_TRUE(store.save(o).isValid());
    EXPECT_EQ(m_settings.value(u"throttleEnable"_s).toInt(), 0);
    EXPECT_EQ(m_settings.value(u"throttleCount"_s).toInt(), 1);
    EXPECT_EQ(m_settings.value(u"throttleDelay"_s).toInt(), 1);
    EXPECT_EQ(m_settings.value(u"throttleUnits"_s).toInt(), 0);
    // The subscribe keywords are stored trimmed of surrounding whitespace and the newline.
    EXPECT_EQ(m_settings.value(u"pop3Subscribe"_s).toString(), u"join"_s);
    // A successful save also updates current() without a separate load.
    EXPECT_EQ(store.current().speedValue, 42);
    // Stored integers are read back with leading-digit parsing.
    m_settings.setValue(u"throttleCount"_s, u"12abc"_s);
    // read is static, so it can re-read the planted "12abc" without a store, and yields 12.
    EXPECT_EQ(SendingOptionsStore::read(m_settingsFile).throttleCount, 12);
}

TEST_F(SendingOptionsTest, aSettingsFileThatCannotBeWrittenIsAProblem)
{
    // A plain file named blocker makes any path beneath it impossible to create, so the save must
    // fail.
    QFile blocker(m_dir.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsFile unwritable(m_dir.filePath(u"blocker/options.ini"_s));
    SendingOptionsStore store(&unwritable);
    SendingOptions o;
    o.speedValue = 7;
    const SendingOptionsProblem p = store.save(o);
    EXPECT_FALSE(p.isValid());
    // A write failure has an empty field, unlike a keyword problem, and its message names both
    // paths.
    EXPECT_TRUE(p.field.isEmpty());
    EXPECT_EQ(p.message, u"the settings could not be written to %1: %2 is not a folder"_s.arg(unwritable.fileName(),
                                                                                              blocker.fileName()));
    EXPECT_EQ(store.current().speedValue, 100); // not loaded as if it were stored
}

// The summary is host:port, followed by a braced, comma-separated flag list only when a flag
// applies: the auth type unless NONE, SSL for tls 1, TLS for tls 2, and RCON for reconnect.
TEST(SendingOptionsSmtpInfo, summaryLine)
{
    struct Case
    {
        const char* auth;
        int tls;
        bool reconnect;
        const char* expected;
    };
    const Case cases[] = {
        {"LOGIN", 2, true, "mail.example.org:587 {LOGIN,TLS,RCON}"},
        {"NONE", 0, false, "mail.example.org:587"},
        {"NONE", 1, false, "mail.example.org:587 {SSL}"},
        {"CRAM-MD5", 0, false, "mail.example.org:587 {CRAM-MD5}"},
    };
    for (const Case& c : cases) {
        SmtpSettings s;
        s.host = u"mail.example.org"_s;
        s.port = 587;
        s.authType = QString::fromLatin1(c.auth);
        s.tlsType = c.tls;
        s.reconnect = c.reconnect;
        EXPECT_EQ(SendingOptionsStore::smtpInfo(s), QString::fromLatin1(c.expected));
    }
    // Default-constructed settings give the hint text instead of a summary.
    EXPECT_EQ(SendingOptionsStore::smtpInfo(SmtpSettings{}),
              u"Not set yet. Press the Change button to set SMTP settings."_s);
}
