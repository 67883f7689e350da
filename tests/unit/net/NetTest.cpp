/*
 * Checks three helpers of the network code: how TLS certificate fingerprints are normalised and
 * recognised, how numbers such as ports are read from text, and how certificate pins are kept in
 * the settings file, one per server.
 */
#include "model/SettingsFile.h"
#include "net/CertificatePins.h"
#include "net/NumberText.h"
#include "net/TlsPolicy.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(TlsPolicy, fingerprintsCompareInOneForm)
{
    // Normalising lowers the hex digits and drops colons and spaces.
    EXPECT_EQ(TlsPolicy::normalizeFingerprint("AB:cd:0F 12"), QByteArray("abcd0f12"));
    const QString hex = u"ab"_s.repeated(32);
    const QString colons = u"AB:"_s.repeated(31) + u"AB"_s;
    // Fingerprint text is 64 hex digits, either bare or in pairs joined by colons. 62 digits, a
    // non-hex character or 66 digits are refused.
    EXPECT_TRUE(TlsPolicy::isFingerprintText(hex));
    EXPECT_TRUE(TlsPolicy::isFingerprintText(colons));
    EXPECT_FALSE(TlsPolicy::isFingerprintText(hex.left(62)));
    EXPECT_FALSE(TlsPolicy::isFingerprintText(hex.left(63) + u'g'));
    EXPECT_FALSE(TlsPolicy::isFingerprintText(hex + u"ab"_s));
}

TEST(NumberText, readsNumbersByTheirLeadingDigits)
{
    const struct
    {
        const char16_t* text;
        int value;
    } cases[] = {{u"587 ", 587}, {u" 42 ", 42}, {u"2525abc", 2525}, {u"-3x", -3},
                 {u"+7", 7},     {u"x", 99},    {u"", 99},          {u"99999999999", INT_MAX}};
    // Leading spaces and a sign are allowed, and reading stops at the first non-digit. Text
    // without digits gives the fallback, and a value past the int range is clamped to INT_MAX.
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::leadingInt(QString::fromUtf16(c.text), 99), c.value)
            << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(NumberText::portNumber(u"0995"_s), 995);
    // A port text of only digits is capped at 1,000,000 rather than refused, while any other
    // character or an empty text gives -1.
    EXPECT_EQ(NumberText::portNumber(u"1234567"_s), 1'000'000);
    EXPECT_EQ(NumberText::portNumber(u"12a"_s), -1);
    EXPECT_EQ(NumberText::portNumber(u""_s), -1);
}

TEST(CertificatePins, oneListForEveryServerByHostAndPort)
{
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(u"settings.ini"_s));
    const QString a = QString(64, u'a');
    // Pins are keyed by the lower-cased host, a colon and the port, with no brackets around an
    // IPv6 host. The fingerprint is stored in its normalised form, so the colon form of AA reads
    // back as 64 a's.
    CertificatePins::pin(settings, u"Mail.Example.org"_s, 465, u"AA:"_s.repeated(31) + u"AA"_s);
    CertificatePins::pin(settings, u"::1"_s, 995, QString(64, u'b'));
    QMap<QString, QString> pins = CertificatePins::read(settings);
    EXPECT_EQ(pins.value(u"mail.example.org:465"_s), a);
    EXPECT_EQ(pins.value(u"::1:995"_s), QString(64, u'b'));
    EXPECT_EQ(QSettings(dir.filePath(u"settings.ini"_s), QSettings::IniFormat)
                  .value(u"smtpTrustedCertificates"_s)
                  .toStringList()
                  .size(),
              2);

    // An empty fingerprint removes the server's pin, and pin returns the list as it now stands in
    // the settings.
    pins = CertificatePins::pin(settings, u"mail.example.org"_s, 465, {});
    EXPECT_FALSE(pins.contains(u"mail.example.org:465"_s));
    EXPECT_EQ(CertificatePins::read(settings), pins);
}
