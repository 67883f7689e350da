/*
 * Splits a stored content type at its first slash, matches file extensions against its
 * comma-separated list, and writes or reads one entry. write puts the class version first and then
 * the fields in a fixed order, and read must consume them in that same order.
 */
#include "compose/MimeType.h"

#include <QDataStream>

using namespace Qt::StringLiterals;

QString MimeType::primaryType() const
{
    const qsizetype slash = mimeType.indexOf(u'/');
    return slash < 0 ? mimeType : mimeType.left(slash);
}

QString MimeType::subType() const
{
    const qsizetype slash = mimeType.indexOf(u'/');
    return slash < 0 ? QString() : mimeType.mid(slash + 1);
}

bool MimeType::listsExtension(const QString& extension) const
{
    // Splitting "jpg, jpeg" gives "jpg" and " jpeg". Trimming each piece lets both of them match
    // "JPEG".
    const QStringList pieces = fileExtensions.split(u',');
    for (const QString& piece : pieces) {
        if (piece.trimmed().compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void MimeType::write(QDataStream& stream) const
{
    stream << currentMimeTypeVersion << mimeType << fileExtensions << description << view << action
           << dataHandlerCommand << icon;
}

bool MimeType::read(QDataStream& stream, qint32 version)
{
    if (version < 0 || version > currentMimeTypeVersion)
        return false;
    stream >> mimeType >> fileExtensions >> description >> view >> action >> dataHandlerCommand;
    // A version 0 entry holds one more text before the icon, which is read and discarded. Its
    // action 1 is stored as 2.
    if (version == 0) {
        QString dropped;
        stream >> dropped;
        if (action == 1)
            action = 2;
    }
    stream >> icon;
    return stream.status() == QDataStream::Ok;
}
