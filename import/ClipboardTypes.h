#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

class QMimeData;

// The MIME types the group and recipient lists exchange through the clipboard and drag and drop,
// in the order they are preferred when reading and declared when writing. Groups travel only
// inside the running program; recipients also go to and come from mail programs, address books,
// file managers and text editors (see docs/clipboard.md).
namespace ClipboardTypes {

// Positions in the running program's copied groups, never the groups themselves.
inline constexpr QLatin1StringView Groups{"application/x-letterfall-groups"};
// The document records were copied or dragged from (its id as text): a paste into the same
// document is no new arrival (PasteArrivals). Never read for records.
inline constexpr QLatin1StringView Origin{"application/x-letterfall-origin"};
// An archive of whole recipients (custom values and status included).
inline constexpr QLatin1StringView Recipients{"application/x-letterfall-recipients"};
// An RFC 5322 address list ("Ann Lee <ann@example.org>, bob <bob@example.org>"), as Thunderbird
// drags addresses.
inline constexpr QLatin1StringView AddressList{"text/x-moz-address"};
// Local files; only .vcf files among them are read.
inline constexpr QLatin1StringView UriList{"text/uri-list"};
inline constexpr QLatin1StringView VCard{"text/vcard"};
inline constexpr QLatin1StringView VCardLegacy{"text/x-vcard"};
inline constexpr QLatin1StringView Directory{"text/directory"};
inline constexpr QLatin1StringView PlainText{"text/plain"};

// Accepted for paste and drop, most preferred first.
QStringList groupPasteTypes();
QStringList recipientPasteTypes();
// Written on copy and drag, in declaration order.
QStringList groupCopyTypes();
QStringList recipientCopyTypes();

// Whether data offers something readable under type: the uri list only counts when it names a
// local .vcf file, so that a dragged web link or another file falls through to its text.
bool offers(const QMimeData* data, const QString& type);
// The first of accepted that data offers; a null string when none.
QString bestPasteType(const QMimeData* data, const QStringList& accepted);
// Whether data offers the private group type at all (even after its copy was used up).
bool isGroupInPasteboard(const QMimeData* data);
// The local .vcf files named by the uri list of data.
QStringList localVCardFiles(const QMimeData* data);

} // namespace ClipboardTypes
