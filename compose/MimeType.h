#pragma once

#include <QImage>
#include <QString>

class QDataStream;

// One user entry of the content-type table: a content type and the file extensions it covers.
// Only mimeType and fileExtensions take part in lookups; the other fields are carried along and
// written back unchanged.
class MimeType
{
public:
    // The entry version written today; version 0 entries hold one more (dropped) text and number
    // their action differently.
    static constexpr qint32 currentMimeTypeVersion = 1;

    QString mimeType;
    QString fileExtensions; // "jpg, jpeg": separated by commas, spaces around them allowed
    QString description;
    qint32 view = 0;
    qint32 action = 0;
    QString dataHandlerCommand;
    QImage icon;

    QString primaryType() const; // before the first "/"
    QString subType() const;     // after the first "/"
    // True when one of the comma-separated extensions equals extension, ignoring case.
    bool listsExtension(const QString& extension) const;

    void write(QDataStream& stream) const;
    // Reads an entry of the given class version; false when the stream ran short or is damaged.
    bool read(QDataStream& stream, qint32 version);
};
