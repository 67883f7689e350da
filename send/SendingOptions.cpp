#include "send/SendingOptions.h"

#include "model/NotificationCenter.h"
#include "net/NumberText.h"
#include "net/SettingsWrite.h"
#include "send/MailSenderController.h"
#include "send/SendingStartValues.h"
#include "send/SmtpSettings.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

const QString SendingOptionsStore::LoadedNotification = u"BXOptionsLoaded"_s;

namespace {

bool isSeparator(QChar c)
{
    return c == u';' || c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x0B);
}

int readInt(const QSettings& settings, const QString& key, int fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return fallback;
    // Stored as integers, read back as text with leading-digit parsing.
    return NumberText::leadingInt(value.toString(), fallback);
}

} // namespace

QString SendingOptions::defaultSubscribe()
{
    return u"subscribe; add me; opt-in"_s;
}

QString SendingOptions::defaultUnsubscribe()
{
    return u"unsubscribe; remove me; opt-out; daemon; postmaster; bounce; undelivered; returned; invalid"_s;
}

bool SendingOptions::hasKeyword(const QString& list)
{
    return std::any_of(list.cbegin(), list.cend(), [](QChar c) { return !isSeparator(c); });
}

QStringList SendingOptions::keywords(const QString& list)
{
    QStringList result;
    for (const QString& piece : list.split(u';')) {
        const QString keyword = piece.trimmed();
        if (!keyword.isEmpty())
            result.append(keyword);
    }
    return result;
}

SendingOptionsStore::SendingOptionsStore(QSettings* settings, NotificationCenter* center)
    : m_settings(settings), m_center(center)
{
}

SendingOptions SendingOptionsStore::read(const QSettings& settings)
{
    SendingOptions o;
    o.speedValue = readInt(settings, u"speedValue"_s, SendingStartValues::SpeedMaximum);
    o.throttleCount = readInt(settings, u"throttleCount"_s, 1);
    o.throttleDelay = readInt(settings, u"throttleDelay"_s, 1);
    o.throttleUnits = readInt(settings, u"throttleUnits"_s, 0);
    o.throttleEnable = readInt(settings, u"throttleEnable"_s, 0) != 0;
    o.connections = std::clamp(readInt(settings, u"smtpConnections"_s, 1), 1, MailSenderController::MaxConnections);
    o.rateCount = std::clamp(readInt(settings, u"rateLimitCount"_s, 0), 0, 1'000'000);
    o.rateUnit = std::clamp(readInt(settings, u"rateLimitUnits"_s, 0), 0, 2);
    o.pop3Subscribe = settings.value(u"pop3Subscribe"_s, SendingOptions::defaultSubscribe()).toString();
    o.pop3Unsubscribe = settings.value(u"pop3Unsubscribe"_s, SendingOptions::defaultUnsubscribe()).toString();
    return o;
}

void SendingOptionsStore::load()
{
    m_current = read(*m_settings);
    if (m_center)
        m_center->post(LoadedNotification, this);
}

SendingOptionsProblem SendingOptionsStore::check(const SendingOptions& options)
{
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
    options.pop3Subscribe = options.pop3Subscribe.trimmed();
    options.pop3Unsubscribe = options.pop3Unsubscribe.trimmed();
    const SendingOptionsProblem problem = check(options);
    if (!problem.isValid())
        return problem;
    if (options.throttleCount == 0 || options.throttleDelay == 0) {
        options.throttleEnable = false;
        options.throttleUnits = 0;
        options.throttleDelay = 1;
        options.throttleCount = 1;
    }
    m_settings->setValue(u"speedValue"_s, options.speedValue);
    m_settings->setValue(u"throttleCount"_s, options.throttleCount);
    m_settings->setValue(u"throttleDelay"_s, options.throttleDelay);
    m_settings->setValue(u"throttleUnits"_s, options.throttleUnits);
    m_settings->setValue(u"throttleEnable"_s, options.throttleEnable ? 1 : 0);
    m_settings->setValue(u"smtpConnections"_s,
                         std::clamp(options.connections, 1, MailSenderController::MaxConnections));
    m_settings->setValue(u"rateLimitCount"_s, std::clamp(options.rateCount, 0, 1'000'000));
    m_settings->setValue(u"rateLimitUnits"_s, std::clamp(options.rateUnit, 0, 2));
    m_settings->setValue(u"pop3Subscribe"_s, options.pop3Subscribe);
    m_settings->setValue(u"pop3Unsubscribe"_s, options.pop3Unsubscribe);
    if (const std::optional<QString> failure = SettingsWrite::commit(*m_settings))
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
    if (settings.authType != u"NONE")
        suffix += settings.authType + u',';
    if (settings.tlsType > 0)
        suffix += settings.tlsTypeStr() + u',';
    if (settings.reconnect)
        suffix += u"RCON,"_s;
    if (suffix.endsWith(u','))
        suffix.back() = u'}';
    else
        suffix.clear();
    return u"%1:%2%3"_s.arg(settings.host).arg(settings.port).arg(suffix);
}
