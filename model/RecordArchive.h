#pragma once

#include "model/Group.h"
#include "model/Recipient.h"

#include <QByteArray>
#include <QList>

#include <optional>

// Keyed archives of groups and recipients, as they travel on the clipboard between windows of
// this program: a versioned QDataStream of key-value maps ("name", "address", "status", ...).
// A record read back starts empty: every field comes from the archive, and a missing key gives
// an absent value, 0 or false.
namespace RecordArchive {

QByteArray archiveRecipients(const QList<RecipientPtr>& recipients);
std::optional<QList<RecipientPtr>> unarchiveRecipients(const QByteArray& bytes);

QByteArray archiveGroups(const QList<GroupPtr>& groups);
std::optional<QList<GroupPtr>> unarchiveGroups(const QByteArray& bytes);

} // namespace RecordArchive
