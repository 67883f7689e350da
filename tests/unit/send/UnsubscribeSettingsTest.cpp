// The one-click secret: made from the system's random source when a URL is first stored, kept in
// the secret store and never in the settings file.
#include "send/UnsubscribeSettings.h"
#include "model/SettingsFile.h"
#include "tests/support/MemorySecretStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString Url = u"https://example.org/unsubscribe?a={RECIPIENTADDRESS}&t={UNSUBSCRIBETOKEN}"_s;

} // namespace

TEST(UnsubscribeSettingsTest, everyInstallationMakesASecretOfItsOwn)
{
    // Two fresh installations must not share a key: a predictable secret lets anyone forge
    // unsubscribe links for every recipient.
    QTemporaryDir dir;
    QStringList secrets;
    for (int i = 0; i < 2; ++i) {
        const QString path = dir.filePath(u"settings-%1.ini"_s.arg(i));
        SettingsFile settings(path);
        MemorySecretStore store;
        ASSERT_TRUE(UnsubscribeSettings::setUrl(settings, store, Url).isNull());
        const std::optional<QString> secret = UnsubscribeSettings::secret(store);
        ASSERT_TRUE(secret);
        EXPECT_EQ(secret->size(), 64);
        EXPECT_FALSE(secret->contains(QRegularExpression(u"[^0-9a-f]"_s))) << secret->toStdString();
        settings.commit();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret->toLatin1()));
        secrets.append(*secret);
    }
    EXPECT_NE(secrets[0], secrets[1]);
}

TEST(UnsubscribeSettingsTest, aStoredSecretIsKeptWhenTheUrlChanges)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(u"settings.ini"_s));
    MemorySecretStore store;
    ASSERT_TRUE(UnsubscribeSettings::setUrl(settings, store, Url).isNull());
    const std::optional<QString> first = UnsubscribeSettings::secret(store);
    ASSERT_TRUE(UnsubscribeSettings::setUrl(settings, store, Url + u"&x=1"_s).isNull());
    EXPECT_EQ(UnsubscribeSettings::secret(store), first);
}
