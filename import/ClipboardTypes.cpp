/*
 * Lists the MIME types each list reads and writes, and picks the first readable one a QMimeData
 * offers. bestPasteType walks the accepted list in order through offers, which relies on
 * localVCardFiles for the uri list.
 */
#include "import/ClipboardTypes.h"

#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ClipboardTypes {

QStringList recipientPasteTypes()
{
    return {Recipients, AddressList, UriList, VCard, VCardLegacy, Directory, PlainText};
}

QStringList groupPasteTypes()
{
    // Groups comes first, so a paste that carries groups is read as groups before any recipient
    // type is tried.
    return QStringList{Groups} + recipientPasteTypes();
}

QStringList groupCopyTypes()
{
    return {Groups, PlainText};
}

QStringList recipientCopyTypes()
{
    return {Recipients, AddressList, VCard, PlainText};
}

bool offers(const QMimeData* data, const QString& type)
{
    if (!data)
        return false;
    if (type == UriList)
        return !localVCardFiles(data).isEmpty();
    if (type == PlainText)
        return data->hasText();
    return data->hasFormat(type);
}

QString bestPasteType(const QMimeData* data, const QStringList& accepted)
{
    for (const QString& type : accepted) {
        if (offers(data, type))
            return type;
    }
    return {};
}

bool isGroupInPasteboard(const QMimeData* data)
{
    return data && data->hasFormat(Groups);
}

QStringList localVCardFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // The extension compares case-insensitively, so Card.VCF counts; URLs that are not local
        // files were skipped above.
        if (path.endsWith(u".vcf"_s, Qt::CaseInsensitive))
            files.append(path);
    }
    return files;
}

} // namespace ClipboardTypes
