/*
 * Reads failure notices written in prose. withoutReturnedCopy first cuts the text at the line
 * where the copied message begins, and read then looks for a sentence that introduces the failed
 * addresses. Without such a sentence, read takes only lines of the form "<address>: text". With
 * one, it collects addresses that start lines after the sentence, or before it if none follow, and
 * falls back to bare mailbox names joined to the sender's domain. Each address taken gets a
 * BounceRecipient diagnosed from its own lines, made soft when the notice reads as a delay;
 * excluded and daemon addresses are skipped, and at most MaxLines lines are looked at.
 */
#include "import/BounceNotice.h"

#include "import/RequestAnalyzer.h"
#include "model/StringUtilities.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Lines at which the copy of the returned message begins.
bool startsReturnedCopy(const QString& line)
{
    // Optional leading dashes let framed markers such as "---- Original message ----" match too.
    static const QRegularExpression marker(
        u"^\\s*(?:-+\\s*)?(?:below this line is a copy|below the next line is a copy|this is a copy of the message|"
        "original message|enclosed are the original headers|below is a copy of the original message|"
        "the following is a copy|a copy of the original message|returned message)"_s,
        QRegularExpression::CaseInsensitiveOption);
    // Some copies begin with no marker, so a trace or signature header at the start of a line also
    // ends the notice.
    static const QRegularExpression header(u"^(?:received|return-path|dkim-signature|x-received):"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    return marker.match(line).hasMatch() || header.match(line).hasMatch();
}

// Sentences after which the failed addresses are listed, one per line.
const QRegularExpression& introduction()
{
    static const QRegularExpression re(
        u"following (?:list of )?(?:recipient|address|user|destination)|was not delivered to|failed permanently|"
        "delivery failed \\d+ attempts|not yet been delivered (?:is|are)|permanent fatal errors|non-fatal errors|"
        "could not deliver|unable to deliver|не может быть доставлено"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The address a line starts with ("<a@b>:", "a@b on …", the X.400 form "…;dda:SMTP=a@b;"), lowercase.
QString leadingAddress(QStringView line)
{
    line = line.trimmed();
    // The X.400 form is taken only when a ';' comes before "smtp=": "…;dda:SMTP=a@b;" becomes
    // "a@b;", and the loop below stops at the ';'.
    const qsizetype smtp = line.indexOf(u"smtp="_s, 0, Qt::CaseInsensitive);
    if (smtp >= 0 && line.left(smtp).contains(u';'))
        line = line.mid(smtp + 5);
    while (!line.isEmpty() && (line.front() == u'<' || line.front() == u'"' || line.front() == u'\'' ||
                               line.front() == u':' || line.front().isSpace()))
        line = line.mid(1);
    qsizetype end = 0;
    // At most 254 characters are taken, and the scan ends at the first delimiter, so "<a@b>:
    // unknown" gives "a@b".
    while (end < line.size() && end < 254) {
        const QChar c = line.at(end);
        if (c.isSpace() || c == u':' || c == u';' || c == u',' || c == u'>' || c == u'(' || c == u'"' || c == u'\'')
            break;
        ++end;
    }
    QString candidate = line.left(end).toString().toLower();
    while (candidate.endsWith(u'.'))
        candidate.chop(1);
    if (!candidate.contains(u'@') || !StringUtilities::isValidAsEmail(candidate))
        return {};
    return candidate;
}

// A mailbox name on its own on an indented line: some providers name only the local part.
QString bareLocalPart(const QString& line)
{
    // Only indented lines count. "  jsmith" gives "jsmith", while a token shorter than 3 or longer
    // than 64 characters gives nothing.
    if (line.isEmpty() || !line.front().isSpace())
        return {};
    static const QRegularExpression name(u"^[a-z0-9][a-z0-9._\\-]{2,63}$"_s);
    const QString token = line.trimmed().toLower();
    return name.match(token).hasMatch() ? token : QString();
}

bool daemonAddress(const QString& address)
{
    // Callers pass addresses that contain '@': leadingAddress requires one, and read adds one to
    // bare names.
    const QStringView local = QStringView(address).left(address.indexOf(u'@'));
    // The comparison is case-sensitive, so it relies on the lowercase local parts that both
    // callers produce.
    return local.startsWith(u"mailer-daemon") || local == u"postmaster" || local == u"mailer_daemon";
}

} // namespace

bool BounceNotice::failureSubject(const QString& subject)
{
    static const QRegularExpression re(
        u"undeliver|delivery (?:status notification|failure|failed|problem|has failed|notification)|failure notice|"
        "returned mail|mail delivery failed|undelivered mail|could not be delivered|non remis|mail system error|"
        "message delayed|delivery delayed|nondeliverable|returned to sender|warning: .*delayed|"
        "could not send message"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re.match(subject).hasMatch();
}

QString BounceNotice::withoutReturnedCopy(const QString& text)
{
    qsizetype at = 0;
    int lines = 0;
    // Past MaxLines the scan stops and the text read so far is returned, even when no marker was
    // found.
    while (at < text.size() && lines < MaxLines) {
        qsizetype end = text.indexOf(u'\n', at);
        if (end < 0)
            end = text.size();
        if (startsReturnedCopy(QStringView(text).mid(at, end - at).toString()))
            return text.left(at);
        at = end + 1;
        ++lines;
    }
    // When the loop runs off the end, at can be one past the size, and left then returns the whole
    // text.
    return text.left(at);
}

QStringList BounceNotice::senderAddresses(const QString& headers)
{
    QStringList found;
    static const QRegularExpression line(u"^(?:from|sender|reply-to|return-path):(.*)$"_s,
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::MultilineOption);
    // Only the first 64 KiB are searched, and each header is matched on its own line, so folded
    // continuation lines are not read.
    for (auto it = line.globalMatch(headers.left(64 * 1024)); it.hasNext();)
        found += RequestAnalyzer::getEmailsFromString(it.next().captured(1) + u'\n');
    return found;
}

BounceNotice::Reading BounceNotice::read(const QString& text, const QString& subject, const QString& senderDomain,
                                         const QSet<QString>& excluded)
{
    Reading reading;
    const QString notice = withoutReturnedCopy(text);
    const QString lowered = notice.toLower();
    // A delay is read from the body's wording, or from a subject that says "warning" together with
    // "delay" or "could not send".
    reading.delay = lowered.contains(u"not yet been delivered"_s) ||
                    lowered.contains(u"delivery attempts will continue"_s) || lowered.contains(u"non-fatal errors"_s) ||
                    lowered.contains(u"will continue trying"_s) ||
                    (subject.contains(u"warning"_s, Qt::CaseInsensitive) &&
                     (subject.contains(u"delay"_s, Qt::CaseInsensitive) ||
                      subject.contains(u"could not send"_s, Qt::CaseInsensitive)));
    const bool permanent = lowered.contains(u"permanent error"_s) || lowered.contains(u"failed permanently"_s) ||
                           lowered.contains(u"permanent fatal"_s) || lowered.contains(u"permanent failure"_s);
    // A delay always counts as temporary.
    const bool temporary = reading.delay || lowered.contains(u"temporary"_s) || lowered.contains(u"transient"_s);

    const QRegularExpressionMatch intro = introduction().match(notice);
    // Without an introducing sentence, only the one-line form "<address>: what went wrong"
    // (Postfix's and qmail's own lines) names a failed address.
    static const QRegularExpression angleLine(u"^\\s*<[^<>\\s]+@[^<>\\s]+>:\\s*\\S"_s);
    // With no introducing sentence, the angle-bracket lines found here are the only ones taken.
    if (!intro.hasMatch()) {
        QString listed;
        for (const QString& line : notice.split(u'\n').mid(0, MaxLines)) {
            if (angleLine.match(line).hasMatch())
                listed += line + u'\n';
        }
        if (listed.isEmpty())
            return reading;
        reading.format = u"<address>:"_s;
        for (const QString& line : listed.split(u'\n', Qt::SkipEmptyParts)) {
            const QString address = leadingAddress(line);
            if (address.isEmpty() || excluded.contains(address) || daemonAddress(address))
                continue;
            BounceRecipient recipient;
            recipient.address = address;
            recipient.diagnose(QString(), line, permanent, temporary);
            // The delay overrides the class that diagnose chose, so a delay notice never yields a
            // hard bounce.
            if (reading.delay)
                recipient.bounceClass = BounceRecipient::Class::Soft;
            reading.recipients.append(recipient);
        }
        return reading;
    }
    // The matched sentence, lowercased, is kept as the format.
    reading.format = intro.captured(0).toLower();

    struct Found
    {
        QString address;
        int line;
    };
    // Each address is taken once, at its first line. Bare names are tried only when no full
    // address was found, bare names are allowed and the sender's domain is known.
    const auto collect = [&](const QStringList& lines, bool allowBare) {
        QList<Found> found;
        QSet<QString> seen;
        for (int i = 0; i < lines.size() && i < MaxLines; ++i) {
            const QString address = leadingAddress(lines.at(i));
            if (address.isEmpty() || seen.contains(address))
                continue;
            seen.insert(address);
            found.append({address, i});
        }
        if (found.isEmpty() && allowBare && !senderDomain.isEmpty()) {
            for (int i = 0; i < lines.size() && i < MaxLines; ++i) {
                const QString local = bareLocalPart(lines.at(i));
                if (!local.isEmpty())
                    found.append({local + u'@' + senderDomain, i});
            }
        }
        return found;
    };

    // The addresses follow the sentence; a few notices put them before it instead.
    QStringList lines = notice.mid(intro.capturedEnd()).split(u'\n');
    QList<Found> found = collect(lines, true);
    if (found.isEmpty()) {
        // Bare names are not looked for before the sentence.
        lines = notice.left(intro.capturedStart()).split(u'\n');
        found = collect(lines, false);
    }
    for (qsizetype f = 0; f < found.size(); ++f) {
        const Found& entry = found.at(f);
        if (excluded.contains(entry.address) || daemonAddress(entry.address))
            continue;
        // What the notice says about this address: its line and those below it, up to the next.
        const int end = f + 1 < found.size() ? found.at(f + 1).line : std::min<int>(lines.size(), entry.line + 8);
        // Taking at least one line keeps the address's own line in its detail.
        const QString detail = lines.mid(entry.line, std::max(1, end - entry.line)).join(u'\n');
        BounceRecipient recipient;
        recipient.address = entry.address;
        recipient.diagnose(QString(), detail, permanent, temporary);
        // A notice about one address may give the reason in its general words instead.
        if (recipient.reason == BounceRecipient::Reason::Other && recipient.status.isEmpty() && found.size() == 1)
            recipient.diagnose(QString(), detail + u'\n' + notice, permanent, temporary);
        if (reading.delay)
            recipient.bounceClass = BounceRecipient::Class::Soft;
        reading.recipients.append(recipient);
    }
    return reading;
}
