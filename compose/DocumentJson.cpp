/*
 * Converts a document's groups, letters, fields and suppression list to one JSON object, and reads
 * such an object back. toJson writes every part, giving null for null strings and base64 text for
 * letter bodies. parse checks the raw bytes for control characters before Qt's parser sees them.
 * fromJson then builds everything into a fresh DocumentContents through a Reader, which keeps only
 * the first shape error while reading goes on. The caller's contents are replaced only when no
 * error was recorded. Groups are read first, and each group's name is checked against the groups
 * already read.
 */
#include "compose/DocumentJson.h"

#include "compose/LetterContentJson.h"
#include "compose/PersonalAttachments.h"
#include "model/GroupNameRule.h"
#include "model/TextFormatter.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <optional>

using namespace Qt::StringLiterals;

namespace DocumentJson {

namespace {

QJsonValue stringValue(const QString& s)
{
    // A null string becomes JSON null while an empty one stays "", so the two read back apart
    // through Reader::string.
    return s.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(s);
}

QString statusText(char status)
{
    // The status byte as a one-character string; the quint8 step maps a byte above 127 to U+0080
    // through U+00FF instead of a negative code.
    return QString(QChar(char16_t(quint8(status))));
}

QJsonObject recipientToJson(const Recipient& recipient)
{
    QJsonObject json;
    json.insert(u"name"_s, stringValue(recipient.name()));
    json.insert(u"address"_s, stringValue(recipient.address()));
    // Without a field values object the key is still written, as null, which recipientFromJson
    // reads as no fields.
    if (recipient.fields()) {
        QJsonObject fields;
        for (const FieldValues::Entry& entry : recipient.fields()->entries())
            fields.insert(entry.first, entry.second);
        json.insert(u"fields"_s, fields);
    } else {
        json.insert(u"fields"_s, QJsonValue(QJsonValue::Null));
    }
    json.insert(u"status"_s, statusText(recipient.status()));
    json.insert(u"enabled"_s, recipient.enabled());
    return json;
}

// Reads the JSON back, remembering the first shape error.
class Reader
{
public:
    // Empty until the first fail(); fromJson treats any text here as failure.
    QString error;

    // Absent, null and wrongly typed values all give a null QString; only the last also records an
    // error.
    QString string(const QJsonObject& object, const QString& key, const QString& where)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isString()) {
            fail(QCoreApplication::translate("DocumentJson", "%1: “%2” must be a string or null").arg(where, key));
            return {};
        }
        return value.toString();
    }

    // A value of another type records an error and returns fallback, since toBool gives the
    // default for non-booleans.
    bool boolean(const QJsonObject& object, const QString& key, const QString& where, bool fallback)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return fallback;
        if (!value.isBool())
            fail(QCoreApplication::translate("DocumentJson", "%1: “%2” must be true or false").arg(where, key));
        return value.toBool(fallback);
    }

    // Accepts only a whole number listed in allowed; anything else records an error naming the
    // allowed values and returns fallback.
    int integer(const QJsonObject& object, const QString& key, const QString& where, int fallback,
                std::initializer_list<int> allowed)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return fallback;
        // toInt gives -1 for a value that is not a whole number, and the list check then judges
        // that -1 like any other number. For example, "type": 1.5 with {0, 1, 2} fails with "must
        // be one of 0, 1, 2".
        const int n = value.toInt(-1);
        if (!value.isDouble() || std::find(allowed.begin(), allowed.end(), n) == allowed.end()) {
            QStringList names;
            for (int a : allowed)
                names.append(QString::number(a));
            fail(QCoreApplication::translate("DocumentJson", "%1: “%2” must be one of %3")
                     .arg(where, key, names.join(u", "_s)));
            return fallback;
        }
        return n;
    }

    // A non-array records an error and yields an empty array, so the loop that follows reads
    // nothing.
    QJsonArray array(const QJsonObject& object, const QString& key, const QString& where)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() || value.isNull())
            return {};
        if (!value.isArray())
            fail(QCoreApplication::translate("DocumentJson", "%1: “%2” must be an array").arg(where, key));
        return value.toArray();
    }

    // A non-object yields an empty object after the error, and the caller's read still runs on it,
    // seeing every key as absent.
    QJsonObject object(const QJsonValue& value, const QString& where)
    {
        if (!value.isObject())
            fail(QCoreApplication::translate("DocumentJson", "%1 must be an object").arg(where));
        return value.toObject();
    }

    // Calls read(object, where) for each element of the array, each an object named name[i].
    template <typename Read> void forEachObject(const QJsonArray& array, const QString& name, Read read)
    {
        for (qsizetype i = 0; i < array.size(); ++i) {
            // Paths nest, e.g. groups[2].recipients[0], so each message points at the element it
            // concerns.
            const QString where = name + u'[' + QString::number(i) + u']';
            read(object(array.at(i), where), where);
        }
    }

    // Later failures are dropped, so the reported error is the earliest one in reading order.
    void fail(const QString& message)
    {
        if (error.isEmpty())
            error = message;
    }
};

// An address is taken by the record editor's rules, as it stands (not lower-cased or trimmed):
// a recipient needs one, a group's sender address may be left out.
void checkAddress(Reader& reader, const QString& address, const QString& key, const QString& where, bool mandatory)
{
    // Built once on first use and shared by every call.
    static const std::shared_ptr<TextFormatter> formatter = TextFormatter::emailFormatter();
    if (address.isEmpty()) {
        if (mandatory)
            reader.fail(QCoreApplication::translate("DocumentJson",
                                                    "%1: “%2” is missing: every recipient needs an e-mail address")
                            .arg(where, key));
        return;
    }
    if (!formatter->isValid(address))
        reader.fail(QCoreApplication::translate("DocumentJson", "%1: “%2” %3: “%4”")
                        .arg(where, key, formatter->description(), address));
}

RecipientPtr recipientFromJson(Reader& reader, const QJsonObject& json, const QString& where)
{
    RecipientPtr recipient = Recipient::create();
    recipient->setName(reader.string(json, u"name"_s, where));
    recipient->setAddress(reader.string(json, u"address"_s, where));
    // Checked as read; an empty address is an error here because the last argument is true.
    checkAddress(reader, recipient->address(), u"address"_s, where, true);
    const QJsonValue fields = json.value(u"fields"_s);
    if (fields.isObject()) {
        FieldValues values;
        const QJsonObject object = fields.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // A non-string value is still inserted, as toString() gives it, so reading goes on;
            // the recorded error makes fromJson fail anyway.
            if (!it.value().isString())
                reader.fail(QCoreApplication::translate("DocumentJson", "%1: the value of field “%2” must be a string")
                                .arg(where, it.key()));
            values.insert(it.key(), it.value().toString());
        }
        recipient->setFields(values);
    } else if (!fields.isUndefined() && !fields.isNull()) {
        reader.fail(QCoreApplication::translate("DocumentJson", "%1: “fields” must be an object or null").arg(where));
    }
    const QString status = reader.string(json, u"status"_s, where);
    // Missing, null or "U" means not sent; any letter other than "U", "S" or "F" is an error and
    // leaves the status as Recipient::create() set it.
    if (status.isNull() || status == u"U"_s)
        recipient->setStatus(Recipient::StatusNotSent);
    else if (status == u"S"_s)
        recipient->setStatus(Recipient::StatusSent);
    else if (status == u"F"_s)
        recipient->setStatus(Recipient::StatusFailed);
    else
        reader.fail(
            QCoreApplication::translate("DocumentJson", "%1: “status” must be \"U\", \"S\" or \"F\"").arg(where));
    // A missing "enabled" means enabled.
    recipient->setEnabled(reader.boolean(json, u"enabled"_s, where, true));
    return recipient;
}

} // namespace

namespace {

// One table serves both directions, so the names toJson writes are exactly those fromJson accepts.
const QList<std::pair<SuppressionEntry::Reason, QString>>& reasonNames()
{
    static const QList<std::pair<SuppressionEntry::Reason, QString>> names = {
        {SuppressionEntry::Reason::Unsubscribed, u"unsubscribed"_s},
        {SuppressionEntry::Reason::Removed, u"removed"_s},
        {SuppressionEntry::Reason::Bounced, u"bounced"_s},
        {SuppressionEntry::Reason::Added, u"added"_s},
    };
    return names;
}

QString reasonName(SuppressionEntry::Reason reason)
{
    for (const auto& [value, name] : reasonNames()) {
        if (value == reason)
            return name;
    }
    // An unlisted reason gives a null string.
    return {};
}

std::optional<SuppressionEntry::Reason> reasonFromName(const QString& name)
{
    for (const auto& [value, known] : reasonNames()) {
        if (known == name)
            return value;
    }
    // A null or unknown name gives nullopt, which suppressionFromJson reports as an error.
    return std::nullopt;
}

// Group names identify groups (moves, imports, requests naming a group), so they follow the record
// editor's rule and are unique regardless of letter case: before are the groups read so far.
GroupPtr groupFromJson(Reader& reader, const QJsonObject& object, const QString& where, const QList<GroupPtr>& before)
{
    GroupPtr group = Group::create();
    group->setName(reader.string(object, u"name"_s, where));
    // An empty or missing name skips both the rule check and the uniqueness check.
    if (!group->name().isEmpty() && !GroupNameRule::isValid(group->name()))
        reader.fail(QCoreApplication::translate("DocumentJson", "%1: “name” “%2” %3 (a group name takes letters, "
                                                                "digits, spaces, “-” and “_”)")
                        .arg(where, group->name(), GroupNameRule::description()));
    // before holds the groups read so far, in document order, so b is the index the message names;
    // the loop stops at the first clash, e.g. groups[3] reports groups[1] even if groups[2] has
    // the same name too.
    for (qsizetype b = 0; b < before.size(); ++b) {
        if (!group->name().isEmpty() && GroupNameRule::sameName(before.at(b)->name(), group->name())) {
            reader.fail(
                QCoreApplication::translate(
                    "DocumentJson", "%1: “name” “%2” is the name of groups[%3] already: group names must be unique")
                    .arg(where, group->name(), QString::number(b)));
            break;
        }
    }
    group->setFromName(reader.string(object, u"fromName"_s, where));
    group->setFromAddress(reader.string(object, u"fromAddress"_s, where));
    // The last argument is false, so a group without a sender address passes.
    checkAddress(reader, group->fromAddress(), u"fromAddress"_s, where, false);
    group->setEnabled(reader.boolean(object, u"enabled"_s, where, true));
    const QJsonArray recipients = reader.array(object, u"recipients"_s, where);
    group->recipients().reserve(recipients.size());
    reader.forEachObject(recipients, where + u".recipients"_s,
                         [&](const QJsonObject& recipient, const QString& recipientWhere) {
                             group->recipients().append(recipientFromJson(reader, recipient, recipientWhere));
                         });
    return group;
}

LetterPtr letterFromJson(Reader& reader, const QJsonObject& object, const QString& where)
{
    LetterPtr letter = Letter::create();
    // A missing type means rich text; only 0, 1 and 2 are taken.
    letter->setType(char(reader.integer(object, u"type"_s, where, Letter::TypeRichText, {0, 1, 2})));
    letter->setSubject(reader.string(object, u"subject"_s, where));
    const QString body = reader.string(object, u"body"_s, where);
    if (!body.isNull()) {
        // toLatin1 turns any character outside Latin-1 into '?', which the aborting decoder
        // refuses, so such text is reported as invalid base64.
        const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            reader.fail(QCoreApplication::translate("DocumentJson", "%1: “body” is not valid base64").arg(where));
        else if (!decoded.decoded.isEmpty())
            letter->setBody(decoded.decoded);
    }
    const QJsonValue content = object.value(u"content"_s);
    if (!content.isUndefined() && !content.isNull()) {
        // A body built from text, HTML and files instead of a stored one.
        char type = letter->type();
        QByteArray builtBody;
        QString contentError;
        if (!body.isNull())
            reader.fail(
                QCoreApplication::translate("DocumentJson", "%1: give “body” or “content”, not both").arg(where));
        else if (!content.isObject())
            reader.fail(QCoreApplication::translate("DocumentJson", "%1: “content” must be an object").arg(where));
        else if (!LetterContentJson::bodyFromContent(content.toObject(), where, object.contains(u"type"_s), &type,
                                                     &builtBody, &contentError))
            reader.fail(contentError);
        else {
            letter->setType(type);
            letter->setBody(builtBody);
        }
    }
    // Read even when it is not used further, so a wrongly typed value records its error.
    const QJsonArray rules = reader.array(object, u"personalAttachments"_s, where);
    // Rules are handled only when the key is present and nothing failed before, so a rule error
    // never hides an earlier one.
    if (object.contains(u"personalAttachments"_s) && reader.error.isEmpty()) {
        QStringList patterns;
        for (qsizetype r = 0; r < rules.size(); ++r) {
            const QString rule = rules.at(r).toString();
            if (!rules.at(r).isString() || rule.trimmed().isEmpty() || rule.contains(u'\n') || rule.contains(u'\r') ||
                rule.contains(QChar(0)))
                reader.fail(QCoreApplication::translate("DocumentJson",
                                                        "%1.personalAttachments[%2] must be a path pattern: a "
                                                        "string that is not empty and holds no line break or NUL")
                                .arg(where)
                                .arg(r));
            // A refused rule is still collected; the recorded error makes fromJson fail
            // regardless.
            patterns.append(rule);
        }
        // The rules are stored inside the body, so they need one.
        if (!patterns.isEmpty() && letter->body().isEmpty())
            reader.fail(QCoreApplication::translate(
                            "DocumentJson", "%1: “personalAttachments” are kept in the body: give “body” or “content”")
                            .arg(where));
        else if (!letter->body().isEmpty()) {
            // Writing the rules and reading them back must give the same list; otherwise the body
            // cannot hold them.
            const QByteArray withRules = PersonalAttachments::withPatterns(letter->body(), patterns);
            if (!patterns.isEmpty() && PersonalAttachments::patterns(withRules) != patterns)
                reader.fail(QCoreApplication::translate("DocumentJson",
                                                        "%1: the “body” is not a letter body that can keep "
                                                        "“personalAttachments”")
                                .arg(where));
            else if (withRules != letter->body())
                letter->setBody(withRules);
        }
    }
    letter->setEnabled(reader.boolean(object, u"enabled"_s, where, true));
    return letter;
}

FieldPtr fieldFromJson(Reader& reader, const QJsonObject& object, const QString& where)
{
    FieldPtr field = Field::create();
    // Only the three field types are taken; a missing type means custom.
    field->setType(char(reader.integer(object, u"type"_s, where, Field::TypeCustom,
                                       {Field::TypeCustom, Field::TypeGroup, Field::TypeRecipient})));
    field->setName(reader.string(object, u"name"_s, where));
    field->setDefa(reader.string(object, u"defa"_s, where));
    field->setAlias(reader.string(object, u"alias"_s, where));
    // A definition without a "uid" key gets a fresh one; an explicit null stays absent.
    if (object.contains(u"uid"_s))
        field->setUid(reader.string(object, u"uid"_s, where));
    field->setEnabled(reader.boolean(object, u"enabled"_s, where, true));
    return field;
}

// Builds one suppression entry; it reports a missing address, a bad date or an unknown reason.
SuppressionEntry suppressionFromJson(Reader& reader, const QJsonObject& object, const QString& where)
{
    SuppressionEntry entry;
    entry.address = reader.string(object, u"address"_s, where);
    // Taken as it stands: the list must keep what it was given, even an address a later rule refuses.
    if (entry.address.isEmpty())
        reader.fail(QCoreApplication::translate("DocumentJson", "%1: “address” is missing").arg(where));
    const QString date = reader.string(object, u"date"_s, where);
    if (!date.isNull()) {
        // A date with an offset becomes the same instant in UTC; an invalid date stays invalid
        // after the error is recorded.
        entry.date = QDateTime::fromString(date, Qt::ISODate);
        if (!entry.date.isValid())
            reader.fail(QCoreApplication::translate(
                            "DocumentJson", "%1: “date” must be an ISO 8601 date and time (2026-12-13T23:01:34Z): “%2”")
                            .arg(where, date));
        entry.date = entry.date.toUTC();
    }
    const QString reason = reader.string(object, u"reason"_s, where);
    const std::optional<SuppressionEntry::Reason> known = reasonFromName(reason);
    if (!known)
        reader.fail(
            QCoreApplication::translate("DocumentJson", "%1: “reason” must be unsubscribed, removed, bounced or added")
                .arg(where));
    // Unsubscribed only fills the entry when the reason is unknown; the recorded error already
    // makes the read fail.
    entry.reason = known.value_or(SuppressionEntry::Reason::Unsubscribed);
    return entry;
}

} // namespace

// Builds the object with "groups", "letters" and "fields" always present and "suppressed" only
// when the list has entries.
QJsonObject toJson(const DocumentContents& contents)
{
    QJsonArray groups;
    for (const GroupPtr& group : contents.groups) {
        QJsonObject json;
        json.insert(u"name"_s, stringValue(group->name()));
        json.insert(u"fromName"_s, stringValue(group->fromName()));
        json.insert(u"fromAddress"_s, stringValue(group->fromAddress()));
        json.insert(u"enabled"_s, group->enabled());
        QJsonArray recipients;
        for (const RecipientPtr& recipient : group->recipients())
            recipients.append(recipientToJson(*recipient));
        json.insert(u"recipients"_s, recipients);
        groups.append(json);
    }
    QJsonArray letters;
    for (const LetterPtr& letter : contents.letters) {
        QJsonObject json;
        json.insert(u"type"_s, int(letter->type()));
        json.insert(u"subject"_s, stringValue(letter->subject()));
        // The body bytes go as base64 text; a null body becomes null, which letterFromJson reads
        // back as no body.
        json.insert(u"body"_s, letter->body().isNull() ? QJsonValue(QJsonValue::Null)
                                                       : QJsonValue(QString::fromLatin1(letter->body().toBase64())));
        json.insert(u"enabled"_s, letter->enabled());
        // The rules are in the body already; shown for reading and editing, "create" puts them back.
        if (const QStringList rules = PersonalAttachments::patterns(letter->body()); !rules.isEmpty())
            json.insert(u"personalAttachments"_s, QJsonArray::fromStringList(rules));
        // What the body turns into; read-only, "create" ignores it.
        if (const QJsonObject derived = LetterContentJson::derived(*letter); !derived.isEmpty())
            json.insert(u"derived"_s, derived);
        letters.append(json);
    }
    QJsonArray fields;
    for (const FieldPtr& field : contents.fields) {
        QJsonObject json;
        // The quint8 step keeps a type byte above 127 from turning negative.
        json.insert(u"type"_s, int(quint8(field->type())));
        json.insert(u"name"_s, stringValue(field->name()));
        json.insert(u"defa"_s, stringValue(field->defa()));
        json.insert(u"alias"_s, stringValue(field->alias()));
        json.insert(u"uid"_s, stringValue(field->uid()));
        json.insert(u"enabled"_s, field->enabled());
        fields.append(json);
    }
    QJsonObject document;
    document.insert(u"groups"_s, groups);
    document.insert(u"letters"_s, letters);
    document.insert(u"fields"_s, fields);
    // A missing "suppressed" key reads back as an empty list, so leaving it out loses nothing.
    if (!contents.suppressions.isEmpty()) {
        QJsonArray suppressed;
        for (const SuppressionEntry& entry : contents.suppressions.entries()) {
            QJsonObject json;
            json.insert(u"address"_s, entry.address);
            // An entry without a valid date is written with null, which reads back as no date.
            json.insert(u"date"_s, entry.date.isValid() ? QJsonValue(entry.date.toString(Qt::ISODate))
                                                        : QJsonValue(QJsonValue::Null));
            json.insert(u"reason"_s, reasonName(entry.reason));
            suppressed.append(json);
        }
        document.insert(u"suppressed"_s, suppressed);
    }
    return document;
}

// Returns false with a message in error for a control character, malformed JSON or a top level
// that is not an object.
bool parse(const QByteArray& bytes, QJsonObject* object, QString* error)
{
    // JSON allows no raw control character inside a string (RFC 8259), and outside strings only
    // tab, line feed and carriage return; Qt's parser lets a raw NUL inside a string through.
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (inString) {
            if (c < 0x20) {
                *error = QCoreApplication::translate(
                             "DocumentJson",
                             "a raw control character (U+%1) inside a string at offset %2; write it as \\u%1")
                             .arg(int(c), 4, 16, QChar(u'0'))
                             .arg(i);
                return false;
            }
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            *error = QCoreApplication::translate("DocumentJson", "a control character (U+%1) at offset %2")
                         .arg(int(c), 4, 16, QChar(u'0'))
                         .arg(i);
            return false;
        }
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QCoreApplication::translate("DocumentJson", "%1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return false;
    }
    // A top-level array or scalar parses but is refused.
    if (!json.isObject()) {
        *error = QCoreApplication::translate("DocumentJson", "the top level must be an object");
        return false;
    }
    *object = json.object();
    return true;
}

// Returns false, and sets error when it is given, on the first shape error; contents then stay as
// they were.
bool fromJson(const QJsonObject& json, DocumentContents& contents, QString* error)
{
    Reader reader;
    // Everything goes into built first, so a failure leaves contents untouched.
    DocumentContents built;
    const QString document = QCoreApplication::translate("DocumentJson", "the document");
    // Groups are read first; each group's name check compares it with the groups already in
    // built.groups.
    reader.forEachObject(reader.array(json, u"groups"_s, document), u"groups"_s,
                         [&](const QJsonObject& object, const QString& where) {
                             built.groups.append(groupFromJson(reader, object, where, built.groups));
                         });
    reader.forEachObject(reader.array(json, u"letters"_s, document), u"letters"_s,
                         [&](const QJsonObject& object, const QString& where) {
                             built.letters.append(letterFromJson(reader, object, where));
                         });
    reader.forEachObject(reader.array(json, u"fields"_s, document), u"fields"_s,
                         [&](const QJsonObject& object, const QString& where) {
                             built.fields.append(fieldFromJson(reader, object, where));
                         });
    reader.forEachObject(reader.array(json, u"suppressed"_s, document), u"suppressed"_s,
                         [&](const QJsonObject& object, const QString& where) {
                             built.suppressions.add(suppressionFromJson(reader, object, where));
                         });
    if (!reader.error.isEmpty()) {
        if (error)
            *error = reader.error;
        return false;
    }
    // Only reached when no shape error was recorded.
    contents = std::move(built);
    return true;
}

} // namespace DocumentJson
