/*
 * Turns a raw mail into a subscription request. parseMessage reads the mail with GMime, and reads
 * only its headers when it holds too many boundary or message/ markers. messageText joins the
 * subject, body text, sender name and address, and analyze tries the keyword lists on that text.
 * partText builds the body by walking nested messages and multiparts depth-first, sharing one
 * character budget across all leaves, while leafText decodes each text leaf by its charset. The
 * matched text then yields "{KEY}=value" fields through setDictionary and the distinct well-formed
 * addresses.
 */
#include "import/RequestAnalyzer.h"

#include "compose/GMimeSupport.h"
#include "compose/GObjectRef.h"
#include "compose/HtmlStrings.h"
#include "import/CharsetDecoder.h"
#include "import/MailText.h"
#include "model/GroupNameRule.h"
#include "model/StringUtilities.h"
#include "model/TextFormatter.h"

#include <QSet>

#include <gmime/gmime.h>

using namespace Qt::StringLiterals;

namespace {

// Addresses are at most 254 characters (RFC 5321); longer runs are never checked, so a hostile
// run of letters costs no regular-expression time.
constexpr qsizetype MaxAddressLength = 254;

// Overlapping matches are counted too, but counting stops once the count passes limit: with limit
// 256 it returns at most 257, which is enough for the caller's comparison and spares scanning the
// rest of a huge message.
qsizetype countOccurrences(const QByteArray& lowered, const char* needle, qsizetype limit)
{
    qsizetype count = 0;
    for (qsizetype at = lowered.indexOf(needle); at >= 0 && count <= limit; at = lowered.indexOf(needle, at + 1))
        ++count;
    return count;
}

// Only the header section (up to the first empty line) of a raw message.
QByteArray headerSection(const QByteArray& raw)
{
    // Whichever blank line comes first ends the header, written with CR LF or LF alone; with
    // neither, the whole message counts as header.
    qsizetype end = raw.indexOf("\r\n\r\n");
    const qsizetype lf = raw.indexOf("\n\n");
    if (end < 0 || (lf >= 0 && lf < end))
        end = lf;
    return end < 0 ? raw : raw.left(end + 1);
}

// Tries the declared charset first, or US-ASCII when none is given, then ISO-8859-1, then UTF-8,
// and gives an empty string when none yields text.
QString decodeText(const QByteArray& bytes, const QByteArray& charset)
{
    if (auto text = CharsetDecoder::decode(bytes, charset.isEmpty() ? QByteArray("us-ascii") : charset))
        return *text;
    if (auto text = CharsetDecoder::decode(bytes, "iso-8859-1"))
        return *text;
    return CharsetDecoder::decode(bytes, "utf-8").value_or(QString());
}

QString leafText(GMimeObject* object)
{
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (!type || !GMIME_IS_PART(object))
        return {};
    // A delivery report names the failed recipients in its machine-readable part, often only
    // there: it is read as the text it is, or a bounce would unsubscribe nobody but the daemon.
    const bool deliveryStatus = g_mime_content_type_is_type(type, "message", "delivery-status") ||
                                g_mime_content_type_is_type(type, "message", "global-delivery-status");
    if (!deliveryStatus && !g_mime_content_type_is_type(type, "text", "*"))
        return {};
    GMimePart* part = GMIME_PART(object);
    if (!g_mime_part_get_content(part))
        return {};
    const QByteArray declared = QByteArray(g_mime_object_get_content_type_parameter(object, "charset")).trimmed();
    QByteArray charset = declared;
    // Bytes sent with 8bit encoding under a US-ASCII or missing charset can hold values above 127,
    // so they are read as ISO-8859-1.
    if (declared.isEmpty() || declared.compare("us-ascii", Qt::CaseInsensitive) == 0) {
        if (g_mime_part_get_content_encoding(part) == GMIME_CONTENT_ENCODING_8BIT)
            charset = "iso-8859-1";
    }
    QByteArray bytes = GMimeSupport::decodedContent(part);
    const QByteArray subtype = QByteArray(g_mime_content_type_get_media_subtype(type)).toLower();
    // RTF is converted from the raw bytes, before flowed unwrapping or charset decoding.
    if (subtype == "rtf")
        return MailText::rtfToPlainText(bytes);
    const QByteArray format = g_mime_object_get_content_type_parameter(object, "format");
    // Flowed text (RFC 3676) is joined into whole lines before decoding; delsp=yes also drops the
    // space before each soft break.
    if (format.compare("flowed", Qt::CaseInsensitive) == 0) {
        const QByteArray delSp = g_mime_object_get_content_type_parameter(object, "delsp");
        bytes = MailText::unwrapFlowed(bytes, delSp.compare("yes", Qt::CaseInsensitive) == 0);
    }
    const QString text = decodeText(bytes, charset);
    if (subtype == "html")
        return HtmlStrings::flattenHTML(text);
    if (subtype == "enriched")
        return MailText::enrichedToPlainText(text);
    return text;
}

// The budget is shared by reference across the whole walk: each leaf's text is cut to what
// remains, then subtracted. Example with 2,097,152: a leaf of 1,500,000 leaves 597,152, the next
// leaf of 1,000,000 is cut to 597,152, and no further part is read. Separators are not counted.
QString partText(GMimeObject* object, int depth, qsizetype& budget)
{
    if (!object || depth > RequestAnalyzer::MaxDepth || budget <= 0)
        return {};
    if (GMIME_IS_MESSAGE(object))
        return partText(g_mime_message_get_mime_part(GMIME_MESSAGE(object)), depth + 1, budget);
    if (GMIME_IS_MULTIPART(object)) {
        GMimeMultipart* multipart = GMIME_MULTIPART(object);
        QString text;
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count && budget > 0; ++i) {
            text += partText(g_mime_multipart_get_part(multipart, i), depth + 1, budget);
            text += u"\n=\n"_s;
        }
        return text;
    }
    QString text = leafText(object);
    if (text.size() > budget)
        text.truncate(budget);
    budget -= text.size();
    return text;
}

} // namespace

QString RequestAnalyzer::stringFromPart(GMimeObject* part)
{
    qsizetype budget = MaxTextLength;
    return partText(part, 0, budget);
}

GObjectRef<GMimeMessage> RequestAnalyzer::parseMessage(const QByteArray& rawMessage)
{
    GMimeSupport::ensureInitialized();
    QByteArray data = rawMessage;
    {
        // GMime descends into every nested multipart and attached message: deep nesting would
        // cost stack, so such a message is read for its headers only.
        const QByteArray lowered = rawMessage.toLower();
        // Counted on a lower-cased copy so "Boundary" and "Message/" match too; 200 boundaries
        // plus 60 message/ markers make 260, over 256, so only the header section is parsed.
        if (countOccurrences(lowered, "boundary", MaxBoundaries) +
                countOccurrences(lowered, "message/", MaxBoundaries) >
            MaxBoundaries)
            data = headerSection(rawMessage);
    }
    GObjectRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(data.constData(), size_t(data.size())));
    GObjectRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    return GObjectRef<GMimeMessage>(g_mime_parser_construct_message(parser.get(), nullptr));
}

QString RequestAnalyzer::messageText(const QByteArray& rawMessage, QString* nameOut, QString* addressOut,
                                     bool* reportOut)
{
    if (reportOut)
        *reportOut = false;
    GObjectRef<GMimeMessage> message = parseMessage(rawMessage);

    QString subject;
    QString name;
    QString address;
    QString body;
    if (message) {
        subject = QString::fromUtf8(g_mime_message_get_subject(message.get()));
        InternetAddressList* from = g_mime_message_get_from(message.get());
        if (from && internet_address_list_length(from) > 0) {
            InternetAddress* sender = internet_address_list_get_address(from, 0);
            // A group in From stands for its first member; an empty group leaves no sender at all.
            if (sender && INTERNET_ADDRESS_IS_GROUP(sender)) {
                InternetAddressList* members = internet_address_group_get_members(INTERNET_ADDRESS_GROUP(sender));
                sender = members && internet_address_list_length(members) > 0
                             ? internet_address_list_get_address(members, 0)
                             : nullptr;
            }
            if (sender) {
                name =
                    StringUtilities::stringByRemovingQuotes(QString::fromUtf8(internet_address_get_name(sender)), u'"');
                // Only a mailbox has an address, lower-cased so that isBounce and the later
                // comparisons match it directly.
                if (INTERNET_ADDRESS_IS_MAILBOX(sender))
                    address = StringUtilities::stringByRemovingQuotes(
                        QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(sender)))
                            .toLower(),
                        u'"');
            }
        }
        body = stringFromPart(GMIME_OBJECT(message.get()));
        if (reportOut) {
            // Only the top-level part decides: multipart/report is the container of delivery
            // reports.
            GMimeObject* content = g_mime_message_get_mime_part(message.get());
            *reportOut =
                content && g_mime_content_type_is_type(g_mime_object_get_content_type(content), "multipart", "report");
        }
    }
    if (nameOut)
        *nameOut = name;
    if (addressOut)
        *addressOut = address;
    return u"%1\n=\n%2\n=\n%3\n=\n%4"_s.arg(subject, body, name, address);
}

std::optional<SubscriptionRequest> RequestAnalyzer::analyze(const QByteArray& rawMessage,
                                                            const SubscriptionKeywords& keywords)
{
    QString name;
    QString address;
    bool report = false;
    const QString text = messageText(rawMessage, &name, &address, &report);
    SubscriptionRequest request;
    request.sender = address;
    request.bounce = isBounce(address, report);
    // Unsubscribe is tried first, so a text holding both kinds of keyword asks to unsubscribe.
    if (matchString(text, keywords.unsubscribe))
        request.kind = SubscriptionRequest::Kind::Unsubscribe;
    else if (matchString(text, keywords.subscribe))
        request.kind = SubscriptionRequest::Kind::Subscribe;
    else
        return std::nullopt;
    request.fields = extractFieldsFromString(text);
    // The sender's address comes first, so it heads the list and its later copies are dropped as
    // duplicates.
    request.emailList = getEmailsFromString(address + u'\n' + text);
    if (!request.fields.contains(u"RECIPIENTADDRESS"_s))
        request.fields.insert(u"RECIPIENTADDRESS"_s, address);
    // The sender's display name names nobody but the sender: a bounce comes from "Mail Delivery
    // System" and an unsubscribe request sets no names at all, so the sender's name is kept only
    // when the sender subscribes itself.
    const bool subscribesSender =
        request.kind == SubscriptionRequest::Kind::Subscribe &&
        request.fields.value(u"RECIPIENTADDRESS"_s).compare(address, Qt::CaseInsensitive) == 0;
    if (request.kind == SubscriptionRequest::Kind::Unsubscribe)
        request.fields.remove(u"RECIPIENTNAME"_s);
    else if (!request.fields.contains(u"RECIPIENTNAME"_s))
        request.fields.insert(u"RECIPIENTNAME"_s, subscribesSender ? name : QString());
    return request;
}

bool RequestAnalyzer::isBounce(const QString& sender, bool report)
{
    if (report)
        return true;
    // The local part is what precedes '@': "mailer-daemon@host" and "mailer-daemon-2@host" count,
    // "postmaster2@host" does not.
    const QStringView local = QStringView(sender).left(sender.indexOf(u'@'));
    return local.startsWith(u"mailer-daemon") || local == u"postmaster";
}

bool RequestAnalyzer::matchString(const QString& text, const QString& keywords)
{
    // Keywords are separated by semicolons, so "unsubscribe; remove me" matches a text holding
    // "REMOVE ME"; a blank piece matches nothing.
    const QStringList pieces = keywords.split(u';');
    for (const QString& piece : pieces) {
        const QString keyword = piece.trimmed();
        if (!keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void RequestAnalyzer::setDictionary(QMap<QString, QString>& map, QString& value, QString& key)
{
    if (key.isEmpty() || value.isEmpty())
        return;
    QString cleanKey;
    // Only capitals and digits survive: "RECIPIENT_NAME" becomes "RECIPIENTNAME", while a
    // lower-case "name" becomes empty and is not stored.
    for (QChar c : key.trimmed()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            cleanKey.append(c);
    }
    static const auto safeText = TextFormatter::safeTextFormatter();
    // A group name follows the rule of every group name, so a request can make no group the record
    // editor would refuse.
    const QString cleanValue = cleanKey == u"GROUPNAME"_s ? GroupNameRule::fromText(value)
                                                          : safeText->removeIllegalCharacters(value.trimmed());
    // The first value for a key wins; a later pair with the same key does not replace it.
    if (!cleanKey.isEmpty() && !cleanValue.isEmpty() && !map.contains(cleanKey))
        map.insert(cleanKey, cleanValue);
    key.clear();
    value.clear();
}

QMap<QString, QString> RequestAnalyzer::extractFieldsFromString(const QString& text)
{
    QMap<QString, QString> map;
    QString key;
    QString value;
    bool inBraces = false;
    bool inValue = false;
    // "{" starts a key and "}" ends it; an "=" outside braces after a key starts its value, which
    // runs to the next "=" or "{". Example: "{NAME} = Ann {CITY}=Oslo" stores NAME "Ann" when the
    // second "{" arrives and CITY "Oslo" at the end. The space between "}" and "=" belongs to
    // neither and is dropped.
    for (QChar c : text) {
        if (c == u'{') {
            if (!key.isEmpty() && !value.isEmpty()) {
                setDictionary(map, value, key);
                inValue = false;
            }
            key.clear();
            value.clear();
            inBraces = true;
        } else if (c == u'}') {
            inBraces = false;
        } else if (c == u'=') {
            if (!inBraces && !key.isEmpty()) {
                inValue = true;
                // A second "=" ends the pending value, so the "\n=\n" separators of messageText
                // close a value at the end of its part.
                if (!value.isEmpty()) {
                    setDictionary(map, value, key);
                    inValue = false;
                }
            }
        } else {
            if (inBraces)
                key.append(c);
            if (inValue)
                value.append(c);
        }
    }
    setDictionary(map, value, key);
    return map;
}

QStringList RequestAnalyzer::getEmailsFromString(const QString& text)
{
    QStringList found;
    QSet<QString> seen;
    QString candidate;
    bool tooLong = false;
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u - u'A' + u'a');
        // Letters, with ASCII capitals folded to lower case, plus digits, underscore, hyphen, dot
        // and "@" form a candidate; any other character, any non-ASCII letter included, ends it.
        const bool member =
            (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'.' || u == u'@';
        if (member) {
            // A run longer than MaxAddressLength stops growing and is marked, so the whole run is
            // rejected rather than its first 254 characters being taken as an address.
            if (candidate.size() < MaxAddressLength)
                candidate.append(QChar(u));
            else
                tooLong = true;
            continue;
        }
        // Only a run holding "@" reaches the validity check; seen keeps the first occurrence of
        // each address, in text order.
        if (!candidate.isEmpty() && !tooLong && candidate.contains(u'@') && !seen.contains(candidate) &&
            StringUtilities::isValidAsEmail(candidate)) {
            seen.insert(candidate);
            found.append(candidate);
        }
        candidate.clear();
        tooLong = false;
    }
    return found;
}
