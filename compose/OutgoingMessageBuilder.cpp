/*
 * Turns one group, one recipient and one letter into the bytes of a message. It merges the subject
 * and bodies, refuses unusable sender or recipient addresses, and reads the recipient's personal
 * attachments. It then writes the header lines itself and lets MimeMessageAssembler append the
 * body. Header values have their control characters removed, are quoted or encoded as RFC 2047
 * words, and are folded near 78 characters. The From line and the Date line are cached in mutable
 * members, keyed by the group's sender and by the second, so build is const yet changes state. The
 * unsubscribe line is fixed in the constructor unless one-click is on; in that case it is filled
 * in for each recipient.
 */
#include "compose/OutgoingMessageBuilder.h"

#include "compose/Attach.h"
#include "compose/ComposedLetter.h"
#include "compose/GMimeSupport.h"
#include "compose/MimeMessageAssembler.h"
#include "model/StringUtilities.h"

#include "model/StoredSettings.h"
#include <QCoreApplication>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Text for a header value: no line break may start a header line of its own, so line breaks
// and tabs become spaces; every other control character is removed (a NUL would also end the
// text early in GMime's encoders: "Bo\0b" must not become "Bo").
QString headerText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 ||
            u == 0x2029)
            out += u' ';
        else if (c.category() != QChar::Other_Control)
            out += c;
    }
    return out;
}

} // namespace

QString OutgoingMessageBuilder::addressProblem(const QString& address)
{
    // This test runs before the length rule, so an address with both problems reports this one.
    // isSpace also catches non-ASCII spaces.
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'<' || c == u'>' || c.isSpace())
            return QCoreApplication::translate("OutgoingMessageBuilder",
                                               "holds a space, a line break, an angle bracket or a control character");
    }
    return StringUtilities::addressLengthProblem(address);
}

namespace {

// The address of an option, control characters and spaces around it removed.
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
        // Anything outside 0x20 to 0x7E sends the text to encoding instead of quoting.
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// True when a word of the value (what lies between spaces) is too long for a folded header
// line: RFC 5322 allows 998 octets in a line, the header's name included.
bool hasOverlongWord(QByteArrayView value)
{
    // A limit of 900 leaves about 98 octets below the 998 limit for the header name, the colon and
    // the space.
    constexpr qsizetype longest = 900;
    for (qsizetype from = 0; from < value.size();) {
        // Words are cut at single spaces, so two spaces in a row give an empty word, which is
        // never too long.
        qsizetype space = value.indexOf(' ', from);
        if (space < 0)
            space = value.size();
        if (space - from > longest)
            return true;
        from = space + 1;
    }
    return false;
}

// The text as RFC 2047 encoded words of UTF-8, each short enough for a line of its own; a
// decoder joins adjacent encoded words without the space between them.
QByteArray encodedWords(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    for (qsizetype from = 0; from < utf8.size();) {
        // 45 bytes of UTF-8 become 60 base64 characters. With the 10 characters of the
        // "=?utf-8?b?" prefix and the 2 of "?=", the word is 72 long, within the 75 that RFC 2047
        // allows.
        qsizetype to = std::min(from + 45, utf8.size());
        // Never cut inside a UTF-8 sequence.
        while (to < utf8.size() && to > from + 1 && (static_cast<unsigned char>(utf8.at(to)) & 0xC0) == 0x80)
            --to;
        if (!out.isEmpty())
            out += ' ';
        out += "=?utf-8?b?" + utf8.mid(from, to - from).toBase64() + "?=";
        from = to;
    }
    return out;
}

QByteArray takeGString(char* text)
{
    // Copies the GLib string into a QByteArray and frees the original. A null pointer yields an
    // empty array.
    QByteArray bytes(text ? text : "");
    g_free(text);
    return bytes;
}

// "Name" <address>, the bare address without a name, an encoded phrase for other than ASCII.
QByteArray mailbox(const QString& name, const QString& address)
{
    const QByteArray addr = address.toUtf8();
    // Only a null name gives the bare address. An empty but non-null name still goes through the
    // phrase path.
    if (name.isNull())
        return addr;
    const QString clean = headerText(name);
    QByteArray phrase;
    if (isPrintableAscii(clean))
        phrase = StringUtilities::quotedstring(clean).toLatin1();
    else
        phrase = takeGString(g_mime_utils_header_encode_phrase(nullptr, clean.toUtf8().constData(), nullptr));
    // An overlong word can come from either the quoted ASCII or GMime's own encoding. In both
    // cases the clean name is re-encoded as short UTF-8 words.
    if (hasOverlongWord(phrase))
        phrase = encodedWords(clean);
    return phrase + " <" + addr + '>';
}

// One header line, folded at spaces to stay within 78 characters where it can.
void appendHeader(QByteArray& out, const char* name, QByteArrayView value)
{
    const qsizetype nameLength = qsizetype(qstrlen(name));
    out += name;
    out += ": ";
    qsizetype lineLength = nameLength + 2;
    // Word by word, a word being what lies between single spaces (so it may be empty).
    for (qsizetype from = 0;;) {
        const qsizetype space = value.indexOf(' ', from);
        const QByteArrayView word = value.sliced(from, (space < 0 ? value.size() : space) - from);
        if (from > 0) {
            // A break comes before a word only when that word would pass 78 characters and the
            // line already holds something after the name. This keeps an overlong first word on
            // the name's line instead of leaving that line empty.
            if (lineLength + 1 + word.size() > 78 && lineLength > nameLength + 2) {
                // The folded line begins with the space written just below, which marks it as a
                // continuation line.
                out += "\r\n";
                lineLength = 0;
            }
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        if (space < 0)
            break;
        from = space + 1;
    }
    out += "\r\n";
}

QByteArray headerLine(const char* name, QByteArrayView value)
{
    QByteArray line;
    appendHeader(line, name, value);
    return line;
}

QByteArray dateHeader(qint64 secondsSinceEpoch, std::optional<int> offsetFromUtc)
{
    GDateTime* utc = g_date_time_new_from_unix_utc(secondsSinceEpoch);
    GDateTime* local = nullptr;
    // A pinned date keeps its own UTC offset. Otherwise the system's local zone is used.
    if (offsetFromUtc) {
        GTimeZone* zone = g_time_zone_new_offset(*offsetFromUtc);
        local = g_date_time_to_timezone(utc, zone);
        g_time_zone_unref(zone);
    } else {
        // The zone is looked up once: asking for local time anew reads the zone files each time.
        static GTimeZone* const zone = g_time_zone_new_local();
        local = g_date_time_to_timezone(utc, zone);
    }
    g_date_time_unref(utc);
    QByteArray text = takeGString(g_mime_utils_header_format_date(local));
    g_date_time_unref(local);
    return text;
}

// A unique id: the time in milliseconds and 64 random bits, at the sender's domain.
QString newMessageId(const QByteArray& domain)
{
    const QByteArray unique = QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + '.' +
                              QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    // The unique part is upper-cased before the domain is appended, so the domain keeps its own
    // case.
    return QString::fromLatin1(unique.toUpper() + '@' + domain);
}

QByteArray domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    QByteArray domain;
    // Only the ASCII letters, digits, dots and hyphens after the last "@" are kept: "jo@ex
    // ample.org" gives "example.org". With no "@", or with nothing left, the domain is localhost.
    for (const QChar c : address.mid(at + 1)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-')
            domain += char(c.unicode());
    }
    return at < 0 || domain.isEmpty() ? QByteArray("localhost") : domain;
}

} // namespace

OutgoingMessageBuilder::OutgoingMessageBuilder(QList<FieldPtr> fields, OutgoingMessageOptions options)
    : m_merge(fields), m_fields(fields), m_options(std::move(options)),
      m_personalAttachments(m_fields, m_options.documentFolder)
{
    // GMime must be set up before build uses any of its encoders.
    GMimeSupport::ensureInitialized();
    const QString unsubscribe = cleanAddress(m_options.listUnsubscribeAddress);
    if (!unsubscribe.isEmpty())
        m_unsubscribeMailto = "<mailto:" + unsubscribe.toUtf8() + "?subject=unsubscribe>";
    // One-click needs a URL, a secret, and a URL that passes unsubscribeUrlProblem. Otherwise the
    // mailto line, if there is one, is built here once and reused for every message.
    m_oneClick = !m_options.listUnsubscribeUrl.isEmpty() && !m_options.unsubscribeSecret.isEmpty() &&
                 unsubscribeUrlProblem(m_options.listUnsubscribeUrl).isNull();
    if (!m_oneClick && !m_unsubscribeMailto.isEmpty())
        m_unsubscribeLine = headerLine("List-Unsubscribe", m_unsubscribeMailto);
}

QString OutgoingMessageBuilder::unsubscribeToken(const QByteArray& secret, const QString& address)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(address.toLower().toUtf8(), secret, QCryptographicHash::Sha256).toHex());
}

QString OutgoingMessageBuilder::unsubscribeUrlProblem(const QString& urlTemplate)
{
    if (!urlTemplate.startsWith(u"https://"_s, Qt::CaseInsensitive))
        return QCoreApplication::translate("OutgoingMessageBuilder",
                                           "the one-click unsubscribe URL must start with https://");
    // Values go in percent-encoded; the template itself stands in a header between < and >.
    for (const QChar c : urlTemplate) {
        // <= 0x20 rejects space and control characters, and >= 0x7F rejects DEL and everything
        // beyond ASCII.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'<' || c == u'>' || c == u'"' || c == u',')
            return QCoreApplication::translate("OutgoingMessageBuilder",
                                               "the one-click unsubscribe URL may hold only printable ASCII without "
                                               "spaces, quotes, commas and angle brackets (percent-encode them)");
    }
    // The length is that of the template, before its macros are filled in.
    if (urlTemplate.size() > 400)
        return QCoreApplication::translate("OutgoingMessageBuilder",
                                           "the one-click unsubscribe URL is longer than 400 characters");
    return {};
}

QByteArray OutgoingMessageBuilder::unsubscribeLines(const Group& group, const Recipient& recipient) const
{
    // The URL filled in for this recipient, every value percent-encoded.
    QString url = m_options.listUnsubscribeUrl;
    // The token is hexadecimal, so it goes in without percent-encoding.
    MailMerge::replaceMacro(url, u"{UNSUBSCRIBETOKEN}"_s,
                            unsubscribeToken(m_options.unsubscribeSecret, recipient.address()));
    for (const FieldPtr& field : m_fields) {
        const QString macro = StringUtilities::stringAsMacroID(field->alias());
        // The presence test ignores case. Only macros found in the URL are filled in, each with
        // its value percent-encoded.
        if (url.contains(macro, Qt::CaseInsensitive))
            MailMerge::replaceMacro(
                url, macro,
                QString::fromLatin1(QUrl::toPercentEncoding(MailMerge::valueFor(*field, group, recipient))));
    }
    // Latin-1 conversion loses nothing here: the template is printable ASCII and every filled
    // value is percent-encoded or hexadecimal.
    QByteArray value = '<' + url.toLatin1() + '>';
    if (!m_unsubscribeMailto.isEmpty())
        value += ", " + m_unsubscribeMailto;
    return headerLine("List-Unsubscribe", value) + "List-Unsubscribe-Post: List-Unsubscribe=One-Click\r\n";
}

const OutgoingMessageBuilder::SenderLines& OutgoingMessageBuilder::senderLines(const Group& group) const
{
    const QString& name = group.fromName();
    const QString& address = group.fromAddress();
    // isNull is compared as well because QString's == treats a null and an empty name as equal.
    // One gives a bare address and the other gives a phrase.
    if (m_sender.known && m_sender.name == name && m_sender.name.isNull() == name.isNull() &&
        m_sender.address == address && m_sender.address.isNull() == address.isNull())
        return m_sender;
    m_sender.name = name;
    m_sender.address = address;
    m_sender.fromLine = headerLine("From", mailbox(name, address));
    m_sender.envelopeFrom = address;
    // The domain is used only for Message-ID values.
    m_sender.domain = domainOf(m_sender.envelopeFrom);
    m_sender.known = true;
    return m_sender;
}

const QByteArray& OutgoingMessageBuilder::dateLine() const
{
    // The header shows whole seconds: every message of the same second has the same line.
    const qint64 second = m_options.date ? m_options.date->toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    // The line is rebuilt only when the second changes, so with a pinned date it is formatted once
    // for the whole run.
    if (!m_date.known || m_date.second != second) {
        const std::optional<int> offset =
            m_options.date ? std::optional<int>(m_options.date->offsetFromUtc()) : std::nullopt;
        m_date.line = headerLine("Date", dateHeader(second, offset));
        m_date.second = second;
        m_date.known = true;
    }
    return m_date.line;
}

QString OutgoingMessageBuilder::listUnsubscribeAddressSetting()
{
    return StoredSettings::ListUnsubscribeAddress.read(SettingsFile()).trimmed();
}

OutgoingMessage OutgoingMessageBuilder::build(const Group& group, const Recipient& recipient,
                                              const Letter& letter) const
{
    const auto composed = std::dynamic_pointer_cast<const ComposedLetter>(letter.representation());
    // A letter whose representation is not a ComposedLetter, or whose read failed, merges empty
    // bodies and carries none of its files. hasBody reports this.
    const bool readable = composed && composed->readError().isEmpty();
    const MergedTexts merged =
        m_merge.merge(group, recipient, letter.subject(), readable ? composed->plainText() : QString(),
                      readable ? composed->html() : QString());
    const SenderLines& sender = senderLines(group);
    OutgoingMessage message;
    message.hasBody = readable;
    message.envelopeFrom = sender.envelopeFrom;
    message.envelopeTo = recipient.address();
    // A group without a sender address would send with the null sender ("MAIL FROM:<>") and an
    // empty From; a sender address that needs mending is refused as it stands.
    if (group.fromAddress().isEmpty()) {
        message.problem = QCoreApplication::translate("OutgoingMessageBuilder", "The group “%1” has no sender address")
                              .arg(headerText(group.name()));
        return message;
    }
    if (const QString problem = addressProblem(group.fromAddress()); !problem.isNull()) {
        message.problem =
            QCoreApplication::translate("OutgoingMessageBuilder", "The sender address “%1” of the group “%2” %3")
                .arg(StringUtilities::excerpt(headerText(group.fromAddress())), headerText(group.name()), problem);
        return message;
    }
    if (recipient.address().isEmpty()) {
        message.problem = QCoreApplication::translate("OutgoingMessageBuilder", "The recipient has no e-mail address");
        return message;
    }
    if (const QString problem = addressProblem(recipient.address()); !problem.isNull()) {
        message.problem = QCoreApplication::translate("OutgoingMessageBuilder", "The recipient address “%1” %2")
                              .arg(StringUtilities::excerpt(headerText(recipient.address())), problem);
        return message;
    }

    // Each recipient's own files, read now: only this message's files are in memory.
    static const QList<AttachPtr> none;
    QList<AttachPtr> personal;
    qint64 personalSize = 0;
    // Personal files are gathered only for a readable letter, so below, a non-empty list means
    // composed is usable.
    if (readable && !composed->personalAttachmentPatterns().isEmpty()) {
        for (PersonalAttachmentFile& file :
             m_personalAttachments.resolve(group, recipient, composed->personalAttachmentPatterns())) {
            QByteArray contents = PersonalAttachments::readContents(file);
            if (!file.found()) {
                // With this option on, a missing file is left out and the remaining files still
                // go.
                if (m_options.sendWithoutMissingPersonalAttachments)
                    continue;
                message.problem = QCoreApplication::translate("OutgoingMessageBuilder", "Personal attachment “%1”: %2")
                                      .arg(file.pattern, file.problem);
                return message;
            }
            // The encoded size plus 256 bytes feeds only the reservation below.
            personalSize += Attach::base64LinesSize(contents.size(), true) + 256;
            // The part takes the last component of the path: "docs/a/invoice.pdf" becomes
            // "invoice.pdf". A path without a slash is used whole.
            personal.append(Attach::forOneMessage({file.path.mid(file.path.lastIndexOf(u'/') + 1), contents}));
        }
    }
    message.messageId = newMessageId(sender.domain);

    QByteArray& out = message.bytes;
    // Reserves room for the headers, for each body plus a sixteenth for encoding, and for the
    // personal files, so the appends rarely reallocate.
    out.reserve(1024 + merged.text.size() + merged.text.size() / 16 + merged.html.size() + merged.html.size() / 16 +
                personalSize);
    out += sender.fromLine;
    appendHeader(out, "To", mailbox(recipient.name(), recipient.address()));
    const QString subject = headerText(merged.subject);
    // The cleaned subject is what the caller sees, matching the header.
    message.subject = subject;
    // A subject that is empty or only spaces gets no Subject header at all.
    if (!subject.trimmed().isEmpty()) {
        QByteArray encoded =
            isPrintableAscii(subject)
                ? subject.toLatin1()
                : takeGString(g_mime_utils_header_encode_text(nullptr, subject.toUtf8().constData(), nullptr));
        if (hasOverlongWord(encoded))
            encoded = encodedWords(subject);
        appendHeader(out, "Subject", encoded);
    }
    out += dateLine();
    appendHeader(out, "Message-ID", '<' + message.messageId.toLatin1() + '>');
    // Writes either the per-recipient one-click lines or the fixed mailto line. The fixed line is
    // empty when unsubscribe is off.
    out += m_oneClick ? unsubscribeLines(group, recipient) : m_unsubscribeLine;
    out += "MIME-Version: 1.0\r\n";
    // Without personal files, the letter's list and counts pass as they are. An unreadable letter
    // passes an empty list and zero counts.
    if (personal.isEmpty()) {
        MimeMessageAssembler::appendMessageContent(
            out, merged.text, merged.html, readable ? composed->attachments() : none,
            readable ? composed->embeddedCount() : 0, readable ? composed->attachedCount() : 0);
        return message;
    }
    // After the letter's own files, as ordinary attachments.
    MimeMessageAssembler::appendMessageContent(out, merged.text, merged.html, composed->attachments() + personal,
                                               composed->embeddedCount(),
                                               composed->attachedCount() + quint32(personal.size()));
    return message;
}
