/*
 * Turns recipients and groups into nested QVariantMaps, and then into a QDataStream byte array
 * that starts with a magic number and a version. A group carries its recipients as a list of
 * recipient maps inside the group map. Reading checks the magic and version before reading any
 * record. Each record is then rebuilt from its map, with defaults for missing keys.
 */
#include "model/RecordArchive.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace RecordArchive {

namespace {

constexpr quint32 magic = 0x4C465241; // "LFRA"
// unarchive reads archives of this version or earlier and refuses any higher version.
constexpr quint16 version = 1;

QVariantMap recipientToMap(const Recipient& recipient)
{
    QVariantMap map;
    map.insert(u"name"_s, recipient.name());
    map.insert(u"address"_s, recipient.address());
    // The status character goes in as its int value and comes back through a char cast.
    map.insert(u"status"_s, int(recipient.status()));
    map.insert(u"enabled"_s, recipient.enabled());
    // The fields key is written only when the recipient has field values, so absent values and
    // present-but-empty values survive the round trip as different cases.
    if (recipient.fields()) {
        QVariantMap fields;
        for (const FieldValues::Entry& entry : recipient.fields()->entries())
            fields.insert(entry.first, entry.second);
        map.insert(u"fields"_s, fields);
    }
    return map;
}

RecipientPtr recipientFromMap(const QVariantMap& map)
{
    RecipientPtr recipient = Recipient::create();
    // A missing key gives an invalid QVariant, whose toString is a null QString, so the name and
    // address come back null rather than empty.
    recipient->setName(map.value(u"name"_s).toString());
    recipient->setAddress(map.value(u"address"_s).toString());
    // A missing status reads as 0 and a missing enabled reads as false.
    recipient->setStatus(char(map.value(u"status"_s).toInt()));
    recipient->setEnabled(map.value(u"enabled"_s).toBool());
    const auto fields = map.constFind(u"fields"_s);
    if (fields != map.constEnd()) {
        FieldValues values;
        const QVariantMap entries = fields->toMap();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            values.insert(it.key(), it.value().toString());
        recipient->setFields(values);
    } else {
        recipient->setFields(std::nullopt);
    }
    return recipient;
}

QVariantMap groupToMap(const Group& group)
{
    QVariantMap map;
    map.insert(u"name"_s, group.name());
    map.insert(u"fromName"_s, group.fromName());
    map.insert(u"fromAddress"_s, group.fromAddress());
    map.insert(u"enabled"_s, group.enabled());
    QVariantList recipients;
    recipients.reserve(group.recipients().size());
    for (const RecipientPtr& recipient : group.recipients())
        recipients.append(recipientToMap(*recipient));
    map.insert(u"recipients"_s, recipients);
    return map;
}

GroupPtr groupFromMap(const QVariantMap& map)
{
    GroupPtr group = Group::create();
    group->setName(map.value(u"name"_s).toString());
    group->setFromName(map.value(u"fromName"_s).toString());
    group->setFromAddress(map.value(u"fromAddress"_s).toString());
    group->setEnabled(map.value(u"enabled"_s).toBool());
    const QVariantList recipients = map.value(u"recipients"_s).toList();
    for (const QVariant& recipient : recipients)
        group->recipients().append(recipientFromMap(recipient.toMap()));
    return group;
}

QByteArray archive(const QVariantList& records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream format is pinned, so a reader built against a newer Qt decodes the same bytes.
    out.setVersion(QDataStream::Qt_6_4);
    out << magic << version << records;
    return bytes;
}

std::optional<QVariantList> unarchive(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 readMagic = 0;
    quint16 readVersion = 0;
    QVariantList records;
    in >> readMagic >> readVersion;
    // A read past the end, a wrong magic or a newer version rejects the data before any record is
    // parsed; older versions are accepted.
    if (in.status() != QDataStream::Ok || readMagic != magic || readVersion > version)
        return std::nullopt;
    in >> records;
    // A truncated or damaged record list also gives nullopt rather than a partial list.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return records;
}

} // namespace

QByteArray archiveRecipients(const QList<RecipientPtr>& recipients)
{
    QVariantList records;
    records.reserve(recipients.size());
    for (const RecipientPtr& recipient : recipients)
        records.append(recipientToMap(*recipient));
    return archive(records);
}

std::optional<QList<RecipientPtr>> unarchiveRecipients(const QByteArray& bytes)
{
    const std::optional<QVariantList> records = unarchive(bytes);
    if (!records)
        return std::nullopt;
    QList<RecipientPtr> recipients;
    // A record that is not a map converts to an empty map, which yields a recipient with every
    // default.
    for (const QVariant& record : *records)
        recipients.append(recipientFromMap(record.toMap()));
    return recipients;
}

QByteArray archiveGroups(const QList<GroupPtr>& groups)
{
    QVariantList records;
    for (const GroupPtr& group : groups)
        records.append(groupToMap(*group));
    return archive(records);
}

std::optional<QList<GroupPtr>> unarchiveGroups(const QByteArray& bytes)
{
    const std::optional<QVariantList> records = unarchive(bytes);
    if (!records)
        return std::nullopt;
    QList<GroupPtr> groups;
    for (const QVariant& record : *records)
        groups.append(groupFromMap(record.toMap()));
    return groups;
}

} // namespace RecordArchive
