#include "compose/OutgoingMessageBuilder.h"

#include "compose/ComposedLetter.h"
#include "compose/GMimeSupport.h"
#include "compose/MimeMessageAssembler.h"
#include "model/StringUtilities.h"

#include <QRandomGenerator>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// No header value may carry a line break: it would start a header line of its own.
QString withoutLineBreaks(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    return out;
}

QString cleanAddress(const QString& address)
{
    QString out;
    out.reserve(address.size());
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'<' || c == u'>' || c.isSpace())
            continue;
        out += c;
    }
    return out;
}

bool isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QByteArray takeGString(char* text)
{
    QByteArray bytes(text ? text : "");
    g_free(text);
    return bytes;
}

// "Name" <address>, the bare address without a name, an encoded phrase for other than ASCII.
QByteArray mailbox(const QString& name, const QString& address)
{
    const QByteArray addr = cleanAddress(address).toUtf8();
    if (name.isNull())
        return addr;
    const QString clean = withoutLineBreaks(name);
    QByteArray phrase;
    if (isPrintableAscii(clean))
        phrase = StringUtilities::quotedstring(clean).toLatin1();
    else
        phrase = takeGString(g_mime_utils_header_encode_phrase(nullptr, clean.toUtf8().constData(), nullptr));
    return phrase + " <" + addr + '>';
}

// One header line, folded at spaces to stay within 78 characters where it can.
void appendHeader(QByteArray& out, const char* name, const QByteArray& value)
{
    QByteArray line = QByteArray(name) + ": ";
    qsizetype lineLength = line.size();
    const QList<QByteArray> words = value.split(' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0) {
            if (lineLength + 1 + words[i].size() > 78 && lineLength > qsizetype(qstrlen(name)) + 2) {
                line += "\r\n";
                lineLength = 0;
            }
            line += ' ';
            ++lineLength;
        }
        line += words[i];
        lineLength += words[i].size();
    }
    out += line;
    out += "\r\n";
}

QByteArray dateHeader(const std::optional<QDateTime>& given)
{
    GDateTime* local = nullptr;
    if (given) {
        GDateTime* utc = g_date_time_new_from_unix_utc(given->toSecsSinceEpoch());
        GTimeZone* zone = g_time_zone_new_offset(given->offsetFromUtc());
        local = g_date_time_to_timezone(utc, zone);
        g_time_zone_unref(zone);
        g_date_time_unref(utc);
    } else {
        // The zone is looked up once: asking for local time anew reads the zone files each time.
        static GTimeZone* const zone = g_time_zone_new_local();
        local = g_date_time_new_now(zone);
    }
    QByteArray text = takeGString(g_mime_utils_header_format_date(local));
    g_date_time_unref(local);
    return text;
}

// A unique id: the time in milliseconds and 64 random bits, at the sender's domain.
QString newMessageId(const QByteArray& domain)
{
    const QByteArray unique = QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.'
                              + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    return QString::fromLatin1(unique.toUpper() + '@' + domain);
}

QByteArray domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    QByteArray domain;
    for (const QChar c : address.mid(at + 1)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-')
            domain += char(c.unicode());
    }
    return at < 0 || domain.isEmpty() ? QByteArray("localhost") : domain;
}

} // namespace

OutgoingMessageBuilder::OutgoingMessageBuilder(QList<FieldPtr> fields, OutgoingMessageOptions options)
    : m_merge(fields), m_options(std::move(options))
{
    GMimeSupport::ensureInitialized();
}

QString OutgoingMessageBuilder::listUnsubscribeAddressSetting()
{
    return QSettings().value(u"listUnsubscribeAddress"_s).toString().trimmed();
}

OutgoingMessage OutgoingMessageBuilder::build(const Group& group, const Recipient& recipient, const Letter& letter) const
{
    const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter.representation());
    const bool readable = composed && composed->readError().isEmpty();
    const MergedTexts merged = m_merge.merge(group, recipient, letter.subject(),
                                             readable ? composed->plainText() : QString(),
                                             readable ? composed->html() : QString());
    OutgoingMessage message;
    message.hasBody = readable;
    message.envelopeFrom = cleanAddress(group.fromAddress());
    message.envelopeTo = cleanAddress(recipient.address());
    message.messageId = newMessageId(domainOf(message.envelopeFrom));

    QByteArray& out = message.bytes;
    out.reserve(1024 + merged.text.size() + merged.text.size() / 16 + merged.html.size() + merged.html.size() / 16);
    appendHeader(out, "From", mailbox(group.fromName(), group.fromAddress()));
    appendHeader(out, "To", mailbox(recipient.name(), recipient.address()));
    const QString subject = withoutLineBreaks(merged.subject);
    if (!subject.trimmed().isEmpty()) {
        const QByteArray encoded = isPrintableAscii(subject)
                                       ? subject.toLatin1()
                                       : takeGString(g_mime_utils_header_encode_text(nullptr, subject.toUtf8().constData(), nullptr));
        appendHeader(out, "Subject", encoded);
    }
    appendHeader(out, "Date", dateHeader(m_options.date));
    appendHeader(out, "Message-ID", '<' + message.messageId.toLatin1() + '>');
    const QString unsubscribe = cleanAddress(m_options.listUnsubscribeAddress);
    if (!unsubscribe.isEmpty())
        appendHeader(out, "List-Unsubscribe", "<mailto:" + unsubscribe.toUtf8() + "?subject=unsubscribe>");
    out += "MIME-Version: 1.0\r\n";
    static const QList<AttachPtr> none;
    MimeMessageAssembler::appendMessageContent(out, merged.text, merged.html,
                                               readable ? composed->attachments() : none,
                                               readable ? composed->embeddedCount() : 0,
                                               readable ? composed->attachedCount() : 0);
    return message;
}
