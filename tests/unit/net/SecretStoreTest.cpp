/*
 * Exercises the two secret stores through their read, write and remove calls: FileSecretStore
 * keeps named secrets in one file at a given path, and SystemSecretStore, when no keyring service
 * answers, writes to the file path it was given. Each test works in a fresh temporary directory,
 * so nothing outlives the run.
 */
#include "net/FileSecretStore.h"
#include "net/SystemSecretStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(FileSecretStore, keepsSecretsInAFileOnlyTheUserCanRead)
{
    QTemporaryDir dir;
    // The nested folders do not exist yet in the fresh directory, so the first write must create
    // them.
    const QString path = dir.filePath(u"config/Letterfall/secrets"_s);
    FileSecretStore store(path);
    EXPECT_FALSE(store.read(u"smtpPassword"_s).has_value());
    // The value carries a non-ASCII letter, an equals sign and a newline, so the exact round trip
    // below checks that none of them is altered or splits the entry.
    const auto result = store.write(u"smtpPassword"_s, u"p\u00e4ss=word\nwith lines"_s);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.storeDescription.contains(path));
    ASSERT_TRUE(store.write(u"pop3Password"_s, u"other"_s).ok);

    const QFileDevice::Permissions groupAndOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                    QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                    QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_FALSE(QFileInfo(path).permissions() & groupAndOthers);
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ReadOwner);
    EXPECT_EQ(store.read(u"smtpPassword"_s), u"p\u00e4ss=word\nwith lines"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes must not hold the value's text as written, even though read() gives it back
    // exactly.
    EXPECT_FALSE(file.readAll().contains("with lines"));

    // Removing one key must leave the other key readable.
    ASSERT_TRUE(store.remove(u"smtpPassword"_s));
    EXPECT_FALSE(store.read(u"smtpPassword"_s).has_value());
    EXPECT_EQ(store.read(u"pop3Password"_s), u"other"_s);
}

TEST(SystemSecretStore, fallsBackToThePrivateFileWithoutAKeyringService)
{
    // No session bus: no keyring answers (and the developer's own keyring stays untouched).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/letterfall-test-bus");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"secrets"_s);
    SystemSecretStore store(u"LetterfallTests"_s, path);
    const auto result = store.write(u"smtpPassword"_s, u"fallback secret"_s);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.storeDescription.contains(path)) << result.storeDescription.toStdString();
    EXPECT_EQ(store.read(u"smtpPassword"_s), u"fallback secret"_s);
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));
}
