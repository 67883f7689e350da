#pragma once

#include <QByteArray>
#include <QString>

// A file attached to a letter's body: its preferred name (a trailing vertical tab marks a file
// shown as an icon rather than as a picture) and its bytes.
struct AttachedFile
{
    QString preferredName;
    QByteArray contents;

    // The name that goes into messages: vertical tabs stripped from both ends, last path component.
    QString fileName() const;
    // Same file for a body: the preferred names, vertical tabs stripped, are equal (case matters).
    bool isSameFile(const AttachedFile& other) const;
};
