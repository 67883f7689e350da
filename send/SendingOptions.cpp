/*
 * Reads the sending options from the settings file and writes them back, checking the two keyword
 * lists and keeping values within their ranges. save() trims and checks the lists, switches off
 * throttling that cannot work, clamps connections and the rate, and commits. It then calls load(),
 * which reads the file again and emits loaded(), so current() shows what was stored. smtpInfo()
 * formats a one-line SMTP summary on its own, apart from the rest.
 */
#include "send/SendingOptions.h"

#include "model/StoredSettings.h"
#include "net/NumberText.h"
#include "net/SmtpSettings.h"
#include "send/MailSenderController.h"
#include "send/SendingStartValues.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// A list made only of these characters holds no keyword; vertical tab (0x0B) is treated like the
// others.
bool isSeparator(QChar c)
{
    return c == u';' || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x0B);
}

// The setting's own default is passed as the fallback value.
int readInt(const SettingsFile& settings, const Setting<int>& setting)
{
    // Stored as integers, read back as text with leading-digit parsing.
    return NumberText::leadingInt(setting.readText(settings), setting.defaultValue());
}

} // namespace

QString SendingOptions::defaultSubscribe()
{
    return StoredSettings::SubscribeKeywords.defaultValue();
}

QString SendingOptions::defaultUnsubscribe()
{
    return StoredSettings::UnsubscribeKeywords.defaultValue();
}

bool SendingOptions::hasKeyword(const QString& list)
{
    // True at the first character that is not a separator; an empty list or "; ;" gives false.
    return std::any_of(list.cbegin(), list.cend(), [](QChar c) { return !isSeparator(c); });
}

QStringList SendingOptions::keywords(const QString& list)
{
    // Splits only at ";", so "add me" stays one keyword: "subscribe; add me;;" gives "subscribe"
    // and "add me".
    QStringList result;
    for (const QString& piece : list.split(u';')) {
        const QString keyword = piece.trimmed();
        if (!keyword.isEmpty())
            result.append(keyword);
    }
    return result;
}

SendingOptionsStore::SendingOptionsStore(SettingsFile* settings) : m_settings(settings) {}

SendingOptions SendingOptionsStore::read(const SettingsFile& settings)
{
    SendingOptions o;
    using namespace StoredSettings;
    // Throttling values are taken as read, without clamping; connections, rate count and rate unit
    // are held to their ranges, and any non-zero ThrottleEnable means on.
    o.speedValue = readInt(settings, SpeedValue);
    o.throttleCount = readInt(settings, ThrottleCount);
    o.throttleDelay = readInt(settings, ThrottleDelay);
    o.throttleUnits = readInt(settings, ThrottleUnits);
    o.throttleEnable = readInt(settings, ThrottleEnable) != 0;
    o.connections = std::clamp(readInt(settings, SmtpConnections), 1, MailSenderController::MaxConnections);
    o.rateCount = std::clamp(readInt(settings, RateLimitCount), 0, 1'000'000);
    o.rateUnit = std::clamp(readInt(settings, RateLimitUnits), 0, 2);
    o.pop3Subscribe = SubscribeKeywords.read(settings);
    o.pop3Unsubscribe = UnsubscribeKeywords.read(settings);
    return o;
}

void SendingOptionsStore::load()
{
    // m_current is replaced before loaded() goes out, so receivers read the new options.
    m_current = read(*m_settings);
    Q_EMIT loaded();
}

SendingOptionsProblem SendingOptionsStore::check(const SendingOptions& options)
{
    // The subscribe list is checked first, and only the first fault is returned.
    if (!SendingOptions::hasKeyword(options.pop3Subscribe.trimmed()))
        return {QCoreApplication::translate("SendingOptionsStore", "Subscribe Keywords"),
                QCoreApplication::translate("SendingOptionsStore", "You must have at least one subscribe keyword!")};
    if (!SendingOptions::hasKeyword(options.pop3Unsubscribe.trimmed()))
        return {QCoreApplication::translate("SendingOptionsStore", "Unsubscribe Keywords"),
                QCoreApplication::translate("SendingOptionsStore", "You must have at least one unsubscribe keyword!")};
    return {};
}

SendingOptionsProblem SendingOptionsStore::save(SendingOptions options)
{
    // The lists are trimmed before the check, so the trimmed lists are what gets stored.
    options.pop3Subscribe = options.pop3Subscribe.trimmed();
    options.pop3Unsubscribe = options.pop3Unsubscribe.trimmed();
    const SendingOptionsProblem problem = check(options);
    if (!problem.isValid())
        return problem;
    // Throttling with a count or pause of 0 cannot work: count 0 with delay 5 is stored as off,
    // with count 1, delay 1 and units 0.
    if (options.throttleCount == 0 || options.throttleDelay == 0) {
        options.throttleEnable = false;
        options.throttleUnits = 0;
        options.throttleDelay = 1;
        options.throttleCount = 1;
    }
    using namespace StoredSettings;
    SettingsFile& settings = *m_settings;
    SpeedValue.write(settings, options.speedValue);
    ThrottleCount.write(settings, options.throttleCount);
    ThrottleDelay.write(settings, options.throttleDelay);
    ThrottleUnits.write(settings, options.throttleUnits);
    ThrottleEnable.write(settings, options.throttleEnable ? 1 : 0);
    // Clamped again here because the caller's options may be out of range; read() applies the same
    // ranges.
    SmtpConnections.write(settings, std::clamp(options.connections, 1, MailSenderController::MaxConnections));
    RateLimitCount.write(settings, std::clamp(options.rateCount, 0, 1'000'000));
    RateLimitUnits.write(settings, std::clamp(options.rateUnit, 0, 2));
    SubscribeKeywords.write(settings, options.pop3Subscribe);
    UnsubscribeKeywords.write(settings, options.pop3Unsubscribe);
    // When the commit fails, load() is not called and current() keeps the previous options.
    if (const std::optional<QString> failure = m_settings->commit())
        return {{}, *failure};
    load();
    return {};
}

QString SendingOptionsStore::smtpInfo(const SmtpSettings& settings)
{
    if (!settings.isConfigured())
        return QCoreApplication::translate("SendingOptionsStore",
                                           "Not set yet. Press the Change button to set SMTP settings.");
    QString suffix = u" {"_s;
    // Example: authType "LOGIN", tlsType 0, reconnect on, host h and port 587 build "
    // {LOGIN,RCON," and finally "h:587 {LOGIN,RCON}".
    if (settings.authType != u"NONE")
        suffix += settings.authType + u',';
    if (settings.tlsType > 0)
        suffix += settings.tlsTypeStr() + u',';
    if (settings.reconnect)
        suffix += u"RCON,"_s;
    // The last comma becomes the closing brace; with no comma no part was added, so the suffix is
    // dropped, giving plain "h:587".
    if (suffix.endsWith(u','))
        suffix.back() = u'}';
    else
        suffix.clear();
    return u"%1:%2%3"_s.arg(settings.host).arg(settings.port).arg(suffix);
}
