/*
 * Decides what one raw message is (bounce, delay, automatic reply, complaint or other) and which
 * addresses it reports as failed or complaining. classify() parses the message, walks its MIME
 * parts once to collect delivery-status and feedback-report bodies, read receipts and the
 * addresses of enclosed messages, then tries the readers in a fixed order: a JSON sending-service
 * notification, an abuse feedback report, a delivery status, a read receipt, a free-text notice
 * from a mail system, and finally automatic-reply headers or subject. The first reader that
 * decides returns the result. Every reader skips the addresses in the excluded set. splitMbox()
 * cuts an mbox file into the raw messages that classify() takes.
 */
#include "import/BounceClassifier.h"

#include "compose/GMimeSupport.h"
#include "import/BounceNotice.h"
#include "import/CharsetDecoder.h"
#include "import/RequestAnalyzer.h"
#include "model/StringUtilities.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gmime/gmime.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = BounceClassification::Kind;

// What the walk over the message's parts found; attached messages are looked at, not entered.
struct Parts
{
    // Decoded bodies of the delivery-status parts, each cut to MaxReportSize, read in order by
    // readDeliveryStatus.
    QList<QByteArray> deliveryStatus;
    QList<QByteArray> feedback;
    // Set by any disposition-notification part; classify() then calls the message a read receipt
    // unless an earlier reader has already decided it.
    bool disposition = false;
    // Senders of the returned messages: quoted, never failed.
    QSet<QString> quotedSenders;
    // The recipients of the first enclosed message (the complainant of an abuse report).
    QStringList enclosedTo;
    // Ensures that only the first enclosed message's To list is kept, however many messages are
    // attached.
    bool enclosedSeen = false;
};

// Appends the lowercased mailbox addresses of list. Groups are entered at most two levels deep and
// each list gives at most 100 entries, so a huge or deeply nested header stays bounded.
void appendAddresses(InternetAddressList* list, QStringList& out, int depth = 0)
{
    if (!list || depth > 2)
        return;
    const int count = std::min(internet_address_list_length(list), 100);
    for (int i = 0; i < count; ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_GROUP(address))
            appendAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(address)), out, depth + 1);
        else if (INTERNET_ADDRESS_IS_MAILBOX(address))
            out.append(
                QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address))).toLower());
    }
}

// The From, Sender and Reply-To addresses and any Return-Path address of message; walk uses them
// to mark the senders of a returned copy as quoted rather than failed.
QStringList senderAddressesOf(GMimeMessage* message)
{
    QStringList out;
    appendAddresses(g_mime_message_get_from(message), out);
    appendAddresses(g_mime_message_get_sender(message), out);
    appendAddresses(g_mime_message_get_reply_to(message), out);
    if (const char* returnPath = g_mime_object_get_header(GMIME_OBJECT(message), "Return-Path"))
        out += RequestAnalyzer::getEmailsFromString(QString::fromUtf8(returnPath) + u'\n');
    return out;
}

// The decoded body of a leaf part, truncated to MaxReportSize so an oversized report is parsed
// only up to that limit.
QByteArray boundedContent(GMimeObject* object)
{
    QByteArray bytes = GMimeSupport::decodedContent(GMIME_PART(object));
    bytes.truncate(BounceClassifier::MaxReportSize);
    return bytes;
}

// Fills parts from the MIME tree, down to RequestAnalyzer::MaxDepth levels and MaxBoundaries
// children per multipart. An enclosed message adds its sender addresses and, the first time, its
// To list, but its own parts are never walked, so a delivery status inside a returned message is
// not read as this message's own.
void walk(GMimeObject* object, int depth, Parts& parts)
{
    if (!object || depth > RequestAnalyzer::MaxDepth)
        return;
    if (GMIME_IS_MESSAGE_PART(object)) {
        GMimeMessage* enclosed = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (!enclosed)
            return;
        for (const QString& address : senderAddressesOf(enclosed))
            parts.quotedSenders.insert(address);
        if (!parts.enclosedSeen) {
            parts.enclosedSeen = true;
            appendAddresses(g_mime_message_get_to(enclosed), parts.enclosedTo);
        }
        return;
    }
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        const int count = std::min(g_mime_multipart_get_count(multipart), RequestAnalyzer::MaxBoundaries);
        for (int i = 0; i < count; ++i)
            walk(g_mime_multipart_get_part(multipart, i), depth + 1, parts);
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (!type)
        return;
    // The classic and the internationalized delivery-status types are read the same way;
    // header-only parts of a returned message only add quoted senders.
    if (g_mime_content_type_is_type(type, "message", "delivery-status") ||
        g_mime_content_type_is_type(type, "message", "global-delivery-status"))
        parts.deliveryStatus.append(boundedContent(object));
    else if (g_mime_content_type_is_type(type, "message", "feedback-report"))
        parts.feedback.append(boundedContent(object));
    else if (g_mime_content_type_is_type(type, "message", "disposition-notification") ||
             g_mime_content_type_is_type(type, "message", "global-disposition-notification"))
        parts.disposition = true;
    else if (g_mime_content_type_is_type(type, "text", "rfc822-headers") ||
             g_mime_content_type_is_type(type, "message", "rfc822-headers")) {
        const QString headers = QString::fromLatin1(boundedContent(object));
        for (const QString& address : BounceNotice::senderAddresses(headers))
            parts.quotedSenders.insert(address);
    }
}

// The fields of report blocks (RFC 3464 and RFC 5965 share the header syntax): blocks are
// separated by empty lines, names are lowercased, continuation lines joined.
using Fields = QList<std::pair<QString, QString>>;

// The bytes are decoded as UTF-8 when that succeeds, else as Latin-1. A block carrying
// Content-Transfer-Encoding: base64 makes the following non-empty lines be decoded and parsed as
// blocks of their own, at depth 0 only, so encoded data inside encoded data is not followed
// further.
QList<Fields> reportBlocks(const QByteArray& content, int depth = 0)
{
    QString text = CharsetDecoder::decode(content, "utf-8").value_or(QString::fromLatin1(content));
    text.remove(u'\r');
    QList<Fields> blocks;
    Fields current;
    bool base64Next = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // An empty line closes the current block; checking the block's fields at this point is
        // what arms base64Next for the lines after the blank.
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty()) {
                for (const auto& field : std::as_const(current)) {
                    if (field.first == u"content-transfer-encoding"_s && field.second.trimmed() == u"base64"_s)
                        base64Next = true;
                }
                blocks.append(current);
                current.clear();
            }
            continue;
        }
        if (base64Next && depth == 0) {
            // A relay that re-encoded the per-recipient fields as base64 inside the report:
            // the encoded block is read as the fields it holds.
            QByteArray encoded;
            // Gathers the lines up to the next empty line; the outer loop's ++i then steps past
            // that blank, which only separates blocks.
            for (; i < lines.size() && !lines.at(i).trimmed().isEmpty(); ++i)
                encoded += lines.at(i).trimmed().toLatin1();
            blocks += reportBlocks(QByteArray::fromBase64(encoded), depth + 1);
            base64Next = false;
            continue;
        }
        // A line starting with a space or tab extends the previous field, joined with one space,
        // but only when the block already holds a field.
        if ((line.front() == u' ' || line.front() == u'\t') && !current.isEmpty()) {
            current.last().second += u' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        // A line without a colon, or one starting with a colon, has no field name and is skipped.
        if (colon <= 0)
            continue;
        current.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    if (!current.isEmpty())
        blocks.append(current);
    return blocks;
}

// The value of the first field called name, which must be given in lowercase; an empty string when
// the block has none.
QString field(const Fields& fields, const QString& name)
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return {};
}

// "rfc822; <a@b>" → "a@b" (lowercase); empty unless an Internet address.
QString typedAddress(const QString& value)
{
    QString address = value;
    // Only the rfc822 and utf-8 address types are accepted; without a semicolon the whole value is
    // taken as the address.
    const qsizetype semicolon = value.indexOf(u';');
    if (semicolon >= 0) {
        const QString type = value.left(semicolon).trimmed().toLower();
        if (type != u"rfc822"_s && type != u"utf-8"_s)
            return {};
        address = value.mid(semicolon + 1);
    }
    address = address.trimmed();
    if (address.startsWith(u'<') && address.endsWith(u'>'))
        address = address.mid(1, address.size() - 2).trimmed();
    address = address.toLower();
    // A value failing StringUtilities::isValidAsEmail, such as "x400; something", yields an empty
    // string, which every caller treats as no recipient.
    return StringUtilities::isValidAsEmail(address) ? address : QString();
}

// Whether the sender looks like a mail system: a local part starting with mailer-daemon, or equal
// to postmaster or mailer_daemon, or a display name containing "mail delivery" in any case. The
// address comes lowercased from appendAddresses, so the case-sensitive comparisons are enough.
bool daemonSender(const QString& address, const QString& name)
{
    const QStringView local = QStringView(address).left(address.indexOf(u'@'));
    return local.startsWith(u"mailer-daemon") || local == u"postmaster" || local == u"mailer_daemon" ||
           name.contains(u"mail delivery"_s, Qt::CaseInsensitive);
}

// Headers are checked first: Auto-Submitted with any value not starting with "no" (so
// "auto-replied" counts and "no" does not), any of the X-Autoreply style headers, or Precedence
// auto_reply; only then the subject.
bool autoReply(GMimeMessage* message, const QString& subject)
{
    GMimeObject* object = GMIME_OBJECT(message);
    const QString submitted = QString::fromUtf8(g_mime_object_get_header(object, "Auto-Submitted")).trimmed().toLower();
    if (!submitted.isEmpty() && !submitted.startsWith(u"no"_s))
        return true;
    for (const char* name : {"X-Autoreply", "X-Autorespond", "X-Autoresponder"}) {
        if (g_mime_object_get_header(object, name))
            return true;
    }
    const QString precedence = QString::fromUtf8(g_mime_object_get_header(object, "Precedence")).trimmed().toLower();
    if (precedence == u"auto_reply"_s)
        return true;
    // Compiled once and anchored at the start of the subject after spaces, so "Out of office"
    // matches but "Re: vacation" does not.
    static const QRegularExpression words(
        u"^\\s*(?:automatic reply|auto:|autoreply|auto-reply|auto response|autorespons|out of (?:the )?office|"
        "vacation|away from|abwesenheit|r\u00e9ponse automatique|respuesta autom\u00e1tica)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return words.match(subject).hasMatch();
}

// A sending service's JSON notification ({"notificationType": "Bounce", …}), possibly wrapped
// in a notification envelope whose "Message" holds it as a string.
bool readJsonNotification(const QString& text, const QSet<QString>& excluded, BounceClassification& result)
{
    // The text from the first "{" to the last "}" is parsed as one JSON object. When its "Message"
    // member is a string, that string is parsed as the notification itself. An unparsable object
    // becomes empty, has no notificationType and gives false.
    const qsizetype start = text.indexOf(u'{');
    if (start < 0 || !text.contains(u"notificationType"_s))
        return false;
    const qsizetype end = text.lastIndexOf(u'}');
    QJsonObject object = QJsonDocument::fromJson(text.mid(start, end - start + 1).toUtf8()).object();
    if (object.value(u"Message"_s).isString())
        object = QJsonDocument::fromJson(object.value(u"Message"_s).toString().toUtf8()).object();
    const QString type = object.value(u"notificationType"_s).toString();
    // Permanent bounces are passed to diagnose as permanent and Transient ones as temporary;
    // Transient recipients are then set to Soft whatever the diagnosis says. Recipients past
    // MaxRecipients are dropped, but the message still counts as a bounce.
    if (type == u"Bounce"_s) {
        const QJsonObject bounce = object.value(u"bounce"_s).toObject();
        const QString bounceType = bounce.value(u"bounceType"_s).toString();
        result.kind = Kind::Bounce;
        result.format = u"json"_s;
        for (const QJsonValue& value : bounce.value(u"bouncedRecipients"_s).toArray()) {
            const QJsonObject entry = value.toObject();
            BounceRecipient recipient;
            recipient.address = typedAddress(entry.value(u"emailAddress"_s).toString());
            if (recipient.address.isEmpty() || excluded.contains(recipient.address))
                continue;
            recipient.diagnose(entry.value(u"status"_s).toString(), entry.value(u"diagnosticCode"_s).toString(),
                               bounceType == u"Permanent"_s, bounceType == u"Transient"_s);
            if (bounceType == u"Transient"_s)
                recipient.bounceClass = BounceRecipient::Class::Soft;
            if (result.recipients.size() < BounceClassifier::MaxRecipients)
                result.recipients.append(recipient);
        }
        return true;
    }
    if (type == u"Complaint"_s) {
        // Each complained-of recipient that is not excluded becomes a Hard recipient.
        result.kind = Kind::Complaint;
        result.format = u"json"_s;
        for (const QJsonValue& value :
             object.value(u"complaint"_s).toObject().value(u"complainedRecipients"_s).toArray()) {
            BounceRecipient recipient;
            recipient.address = typedAddress(value.toObject().value(u"emailAddress"_s).toString());
            recipient.bounceClass = BounceRecipient::Class::Hard;
            if (!recipient.address.isEmpty() && !excluded.contains(recipient.address))
                result.recipients.append(recipient);
        }
        return true;
    }
    return false;
}

// Original-Recipient wins over Final-Recipient. Only the first failed or delayed block per address
// counts, and that address goes into seen before the excluded check, so a later block for the same
// address is ignored even when the address is excluded.
void readDeliveryStatus(const QList<QByteArray>& reports, const QSet<QString>& excluded, BounceClassification& result)
{
    QList<BounceRecipient> failed;
    QList<BounceRecipient> delayed;
    QSet<QString> seen;
    bool anyRecipient = false;
    for (const QByteArray& report : reports) {
        for (const Fields& block : reportBlocks(report)) {
            QString address = typedAddress(field(block, u"original-recipient"_s));
            if (address.isEmpty())
                address = typedAddress(field(block, u"final-recipient"_s));
            if (address.isEmpty())
                continue;
            anyRecipient = true;
            // Only the first word of Action counts, lowercased, so "failed (bad mailbox)" reads as
            // failed.
            const QString action = field(block, u"action"_s).section(u' ', 0, 0).toLower();
            if ((action != u"failed"_s && action != u"delayed"_s) || seen.contains(address))
                continue;
            seen.insert(address);
            if (excluded.contains(address))
                continue;
            BounceRecipient recipient;
            recipient.address = address;
            QString diagnostic = field(block, u"diagnostic-code"_s);
            // A type prefix such as "smtp;" is dropped only when its semicolon lies within the
            // first 20 characters: "smtp; 550 5.1.1 no such user" becomes "550 5.1.1 no such
            // user", while a semicolon deep inside the server's text cuts nothing.
            if (const qsizetype semicolon = diagnostic.indexOf(u';'); semicolon >= 0 && semicolon < 20)
                diagnostic = diagnostic.mid(semicolon + 1).trimmed();
            recipient.diagnose(field(block, u"status"_s), diagnostic, false, action == u"delayed"_s);
            QList<BounceRecipient>& list = action == u"failed"_s ? failed : delayed;
            if (action == u"delayed"_s)
                recipient.bounceClass = BounceRecipient::Class::Soft;
            if (list.size() < BounceClassifier::MaxRecipients)
                list.append(recipient);
        }
    }
    // Failed recipients make a bounce. So does a report whose only failed or delayed addresses
    // were all excluded: one failed block for a protected address leaves seen = {it}, failed and
    // delayed empty, and the result is a bounce with no recipients.
    if (!failed.isEmpty() || (anyRecipient && delayed.isEmpty() && !seen.isEmpty())) {
        result.kind = Kind::Bounce;
        result.recipients = failed;
    } else if (!delayed.isEmpty()) {
        result.kind = Kind::Delay;
        result.recipients = delayed;
    } else {
        result.kind = Kind::Other; // delivered, relayed, expanded: nobody to change
    }
    result.format = u"rfc3464"_s;
}

// The first Feedback-Type found across all blocks decides the kind, and every Original-Rcpt-To
// field names a complainant. A not-spam report is Other; any other type, or none at all, is a
// complaint.
void readFeedback(const QList<QByteArray>& reports, const Parts& parts, const QSet<QString>& excluded,
                  BounceClassification& result)
{
    QString type;
    QStringList addresses;
    for (const QByteArray& report : reports) {
        for (const Fields& block : reportBlocks(report)) {
            if (type.isEmpty())
                type = field(block, u"feedback-type"_s).toLower();
            for (const auto& f : block) {
                if (f.first == u"original-rcpt-to"_s)
                    addresses.append(typedAddress(f.second));
            }
        }
    }
    result.format = u"arf"_s;
    if (type == u"not-spam"_s) {
        result.kind = Kind::Other;
        return;
    }
    result.kind = Kind::Complaint;
    // Without Original-Rcpt-To, the complainant is the one recipient of the enclosed message.
    if (addresses.isEmpty() && parts.enclosedTo.size() == 1)
        addresses = parts.enclosedTo;
    // Entries that typedAddress could not read arrive as empty strings and are skipped here.
    for (const QString& address : std::as_const(addresses)) {
        if (address.isEmpty() || excluded.contains(address))
            continue;
        BounceRecipient recipient;
        recipient.address = address;
        recipient.bounceClass = BounceRecipient::Class::Hard;
        result.recipients.append(recipient);
    }
}

} // namespace

BounceClassification BounceClassifier::classify(const QByteArray& rawMessage, const QSet<QString>& protectedAddresses)
{
    // When the message does not parse, the result is Other with no subject, date or recipients.
    BounceClassification result;
    QByteArray raw = rawMessage;
    // An mbox "From " line is no header.
    if (raw.startsWith("From ")) {
        const qsizetype end = raw.indexOf('\n');
        // Without a newline the input is only that line, so nothing is left to parse.
        raw = end < 0 ? QByteArray() : raw.mid(end + 1);
    }
    GObjectRef<GMimeMessage> message = RequestAnalyzer::parseMessage(raw);
    if (!message)
        return result;
    result.subject = QString::fromUtf8(g_mime_message_get_subject(message.get()));
    // The Date is stored in UTC; without a parsable Date the field stays invalid.
    if (GDateTime* date = g_mime_message_get_date(message.get()))
        result.date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date), Qt::UTC);

    QStringList senders;
    appendAddresses(g_mime_message_get_from(message.get()), senders);
    QString senderName;
    if (InternetAddressList* from = g_mime_message_get_from(message.get());
        from && internet_address_list_length(from) > 0)
        senderName = QString::fromUtf8(internet_address_get_name(internet_address_list_get_address(from, 0)));
    // The first From address is the one daemonSender tests, and its domain is passed to
    // BounceNotice::read; it is empty when From has no mailbox.
    const QString sender = senders.value(0);
    // The notice's own From and To addresses, excluded only when the message is read as a
    // free-text notice.
    QStringList ownAddresses = senders;
    appendAddresses(g_mime_message_get_to(message.get()), ownAddresses);

    Parts parts;
    walk(g_mime_message_get_mime_part(message.get()), 0, parts);

    // Whoever the report concerns, it is never a group's sender or the mailbox itself.
    QSet<QString> excluded = protectedAddresses;
    const QString text = RequestAnalyzer::stringFromPart(GMIME_OBJECT(message.get()));

    // The JSON reader sees only the first MaxReportSize characters of the message text.
    if (readJsonNotification(text.left(MaxReportSize), excluded, result))
        return result;
    if (!parts.feedback.isEmpty()) {
        readFeedback(parts.feedback, parts, excluded, result);
        return result;
    }
    if (!parts.deliveryStatus.isEmpty()) {
        readDeliveryStatus(parts.deliveryStatus, excluded, result);
        // A delivery status that left the kind Other named no failed or delayed address, so the
        // later readers still get their turn, and a notice whose status blocks are unreadable can
        // still be read as free text.
        if (result.kind != Kind::Other || !result.recipients.isEmpty())
            return result;
    }
    if (parts.disposition) {
        result.kind = Kind::Other; // a read receipt
        return result;
    }
    if (daemonSender(sender, senderName) || BounceNotice::failureSubject(result.subject)) {
        // The notice's own sender and recipient, and the senders of the returned message,
        // are quoted in it, never failed.
        for (const QString& address : std::as_const(ownAddresses))
            excluded.insert(address);
        excluded.unite(parts.quotedSenders);
        // The rest of text past the notice's length is taken as the returned copy, and its sender
        // addresses are excluded as well.
        const QString notice = BounceNotice::withoutReturnedCopy(text);
        for (const QString& address : BounceNotice::senderAddresses(text.mid(notice.size())))
            excluded.insert(address);
        const BounceNotice::Reading reading =
            BounceNotice::read(text, result.subject, sender.section(u'@', 1), excluded);
        // Any free-text notice is a bounce unless the reading marks it as a delay; its recipients
        // are capped at MaxRecipients.
        result.kind = reading.delay ? Kind::Delay : Kind::Bounce;
        result.recipients = reading.recipients.mid(0, MaxRecipients);
        result.format = reading.format;
        return result;
    }
    // Reached only when no reader above recognized a delivery report.
    if (autoReply(message.get(), result.subject)) {
        result.kind = Kind::AutoReply;
        return result;
    }
    result.kind = Kind::Other;
    return result;
}

// Each message keeps its own "From " line. Contents that do not start with a separator are
// returned whole, as a single message.
QList<QByteArray> BounceClassifier::splitMbox(const QByteArray& contents)
{
    // A separator is a "From " line with a sender and a time after an empty line (or at the
    // start); a body line that merely begins with "From " is none.
    static const QRegularExpression separator(u"^From \\S+ +\\S.*\\d\\d:\\d\\d"_s);
    // At most the first 200 characters of the line are decoded as Latin-1 and matched against
    // separator.
    const auto isSeparator = [](const QByteArray& bytes, qsizetype at) {
        const qsizetype end = bytes.indexOf('\n', at);
        const QByteArray line = bytes.mid(at, std::min<qsizetype>(end < 0 ? bytes.size() - at : end - at, 200));
        return separator.match(QString::fromLatin1(line)).hasMatch();
    };
    if (!contents.startsWith("From ") || !isSeparator(contents, 0))
        return {contents};
    QList<QByteArray> messages;
    qsizetype start = 0;
    qsizetype at = 0;
    while ((at = contents.indexOf("\nFrom ", at)) >= 0) {
        // A "From " line counts only after an empty line, with either LF or CRLF line endings:
        // "…\n\nFrom ann Mon 10:00" splits, while "…\nFrom here on" does not.
        const bool afterBlank = at > 0 && (contents.at(at - 1) == '\n' ||
                                           (contents.at(at - 1) == '\r' && at > 1 && contents.at(at - 2) == '\n'));
        if (afterBlank && isSeparator(contents, at + 1)) {
            // The cut falls just after the newline before "From ", so each message keeps its
            // trailing blank line and the next one starts with its separator.
            messages.append(contents.mid(start, at + 1 - start));
            start = at + 1;
        }
        // Skipping the six matched bytes moves the search past this "\nFrom " whether or not it
        // split the contents.
        at += 6;
    }
    messages.append(contents.mid(start));
    return messages;
}
