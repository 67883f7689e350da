#include "import/BounceRecipient.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Reason = BounceRecipient::Reason;

// Enhanced codes stand alone: not part of an IP address, a version or a message id.
const QRegularExpression& enhancedCode()
{
    static const QRegularExpression re(u"(?<![\\w.])([245])\\.(\\d{1,3})\\.(\\d{1,3})(?!\\.?\\d)"_s);
    return re;
}

// A basic SMTP reply code (RFC 5321) as servers quote it: "550 ", "550-", "550:".
const QRegularExpression& replyCode()
{
    static const QRegularExpression re(u"(?<![\\w.\\-/=])([45])\\d\\d(?=[ \\-:]|$)"_s);
    return re;
}

Reason reasonFromStatus(int subject, int detail)
{
    // RFC 3463's subjects and details that name one of our reasons; the rest is read from the text.
    if (subject == 1 && (detail == 1 || detail == 3 || detail == 6))
        return Reason::UserUnknown;
    if (subject == 2 && detail == 1)
        return Reason::UserUnknown; // mailbox disabled
    if ((subject == 1 && (detail == 2 || detail == 10)) || (subject == 4 && detail == 4))
        return Reason::DomainNotFound;
    if ((subject == 2 && detail == 2) || (subject == 3 && detail == 1))
        return Reason::MailboxFull;
    if ((subject == 2 && detail == 3) || (subject == 3 && detail == 4))
        return Reason::TooLarge;
    if (subject == 4 && detail == 7)
        return Reason::Expired;
    if (subject == 7 || (subject == 1 && detail == 8))
        return Reason::Blocked;
    return Reason::Other;
}

Reason reasonFromText(const QString& text)
{
    // Addresses say nothing about the failure ("rejected-by-filter@…"), so they are left out.
    static const QRegularExpression address(u"\\S+@\\S+"_s);
    QString lowered = text.toLower();
    lowered.replace(address, u" "_s);
    struct Rule
    {
        Reason reason;
        QStringList words;
    };
    // Most telling first: "recipient address rejected: user unknown" is an unknown user.
    static const QList<Rule> rules = {
        {Reason::UserUnknown,
         {u"user unknown"_s,        u"unknown user"_s,     u"no such user"_s,       u"unknown recipient"_s,
          u"recipient unknown"_s,   u"unknown address"_s,  u"address unknown"_s,    u"does not exist"_s,
          u"doesn't exist"_s,       u"not listed"_s,       u"not recognized"_s,     u"invalid recipient"_s,
          u"invalid mailbox"_s,     u"no mailbox"_s,       u"no such mailbox"_s,    u"mailbox unavailable"_s,
          u"mailbox not found"_s,   u"recipnotfound"_s,    u"not our customer"_s,   u"account has been disabled"_s,
          u"account is disabled"_s, u"no longer in use"_s, u"userunknown"_s,        u"no such recipient"_s,
          u"unknown local part"_s,  u"user not found"_s,   u"unrouteable address"_s}},
        {Reason::MailboxFull,
         {u"quota"_s, u"mailbox full"_s, u"mailbox is full"_s, u"mailbox size limit"_s, u"insufficient storage"_s,
          u"out of storage"_s, u"mailfolder is full"_s}},
        {Reason::DomainNotFound,
         {u"host not found"_s, u"domain not found"_s, u"no such domain"_s, u"name service error"_s, u"host unknown"_s,
          u"unknown host"_s, u"domain does not exist"_s, u"no mx"_s, u"unroutable"_s, u"nxdomain"_s,
          u"domain name not found"_s}},
        {Reason::TooLarge,
         {u"too large"_s, u"too big"_s, u"exceeds size"_s, u"message size"_s, u"size limit"_s,
          u"exceeds the maximum size"_s}},
        {Reason::Expired,
         {u"expired"_s, u"too long in queue"_s, u"retry timeout"_s, u"maximum delivery attempts"_s,
          u"could not be delivered for"_s}},
        {Reason::Blocked,
         {u"spam"_s, u"blocked"_s, u"blacklist"_s, u"blocklist"_s, u"denied"_s, u"policy"_s, u"rejected"_s,
          u"not accepting mail"_s, u"refused"_s, u"reputation"_s, u"use the smtp server of your isp"_s}},
    };
    for (const Rule& rule : rules) {
        for (const QString& word : rule.words) {
            if (lowered.contains(word))
                return rule.reason;
        }
    }
    // "Delivery failed 20 attempts" and its like: the notice gave up retrying.
    static const QRegularExpression attempts(u"failed \\d+ attempts"_s);
    if (lowered.contains(attempts))
        return Reason::Expired;
    return Reason::Other;
}

} // namespace

QString BounceRecipient::findStatusCode(const QString& text)
{
    const QRegularExpressionMatch match = enhancedCode().match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

void BounceRecipient::diagnose(const QString& statusField, const QString& text, bool permanent, bool temporary)
{
    QString code = findStatusCode(statusField);
    const QString quoted = findStatusCode(text);
    // "5.0.0" says only "failed": a more precise code of the same class in the server's own
    // words tells more.
    if (code.isEmpty() || (code.mid(1) == u".0.0"_s && !quoted.isEmpty() && quoted.at(0) == code.at(0)))
        code = quoted.isEmpty() ? code : quoted;
    status = code;
    reason = Reason::Other;
    if (!code.isEmpty()) {
        const QStringList parts = code.split(u'.');
        reason = reasonFromStatus(parts.at(1).toInt(), parts.at(2).toInt());
    }
    if (reason == Reason::Other)
        reason = reasonFromText(text);

    if (!code.isEmpty()) {
        bounceClass = code.startsWith(u'5') ? Class::Hard : Class::Soft;
    } else if (const QRegularExpressionMatch basic = replyCode().match(text); basic.hasMatch()) {
        bounceClass = basic.captured(1) == u"5"_s ? Class::Hard : Class::Soft;
    } else if (permanent) {
        bounceClass = Class::Hard;
    } else if (temporary) {
        bounceClass = Class::Soft;
    } else {
        // Without a code, only a missing user or domain is taken as final: anything else
        // counts as soft, so that one notice we read wrongly loses nobody.
        bounceClass = (reason == Reason::UserUnknown || reason == Reason::DomainNotFound) ? Class::Hard : Class::Soft;
    }
    // A full mailbox may be emptied: it is never final on its own.
    if (reason == Reason::MailboxFull)
        bounceClass = Class::Soft;
    diagnostic = text.simplified().left(300);
}

QString BounceRecipient::reasonName(Reason reason)
{
    switch (reason) {
    case Reason::UserUnknown:
        return u"user-unknown"_s;
    case Reason::MailboxFull:
        return u"mailbox-full"_s;
    case Reason::DomainNotFound:
        return u"domain-not-found"_s;
    case Reason::Blocked:
        return u"blocked"_s;
    case Reason::TooLarge:
        return u"too-large"_s;
    case Reason::Expired:
        return u"expired"_s;
    case Reason::Other:
        break;
    }
    return u"other"_s;
}

QString BounceRecipient::className(Class bounceClass)
{
    return bounceClass == Class::Hard ? u"hard"_s : u"soft"_s;
}

QString BounceRecipient::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::UserUnknown:
        return QCoreApplication::translate("BounceRecipient", "User unknown");
    case Reason::MailboxFull:
        return QCoreApplication::translate("BounceRecipient", "Mailbox full");
    case Reason::DomainNotFound:
        return QCoreApplication::translate("BounceRecipient", "Domain not found");
    case Reason::Blocked:
        return QCoreApplication::translate("BounceRecipient", "Blocked as spam or by policy");
    case Reason::TooLarge:
        return QCoreApplication::translate("BounceRecipient", "Message too large");
    case Reason::Expired:
        return QCoreApplication::translate("BounceRecipient", "Expired in the queue");
    case Reason::Other:
        break;
    }
    return QCoreApplication::translate("BounceRecipient", "Other");
}
