#pragma once

#include "compose/MimeType.h"

#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

// The content-type table: maps a file-name extension to a content type, first through the
// user's own entries (a file of ours), then through the system's mime.types file overlaid with a
// built-in table. One instance per process (singleInstance); tests make their own with their own
// paths.
class MimeTypeManager
{
public:
    static constexpr const char* defaultSystemFile = "/etc/mime.types";

    // Reads the user's file at once; an unreadable one is logged and replaced by an empty list.
    MimeTypeManager(QString systemFilePath, QString userFilePath);

    static MimeTypeManager& singleInstance();
    static QString defaultUserFilePath(); // "Mime-Types" in the application's data folder

    // nullopt for an absent, empty or blank extension; otherwise a user entry or a new entry with
    // the table's type ("application/octet-stream" when the extension is unknown).
    std::optional<MimeType> bestMimeTypeForFileExtension(const QString& extension);
    // The content type for a file name, "application/octet-stream" when nothing better is known.
    QString contentTypeForFileName(const QString& fileName);
    const MimeType* mimeTypeForFileExtension(const QString& extension) const;

    const QList<MimeType>& mimeTypes() const { return m_mimeTypes; }
    // Replaces the user's entries in memory; synchronize() stores them.
    void setMimeTypes(const QList<MimeType>& entries) { m_mimeTypes = entries; }
    // Writes the user's entries to the user's file, replacing it. False when that failed.
    bool synchronize() const;

private:
    bool readUserFile();
    void fillStandardMimeTypes();

    QString m_systemFilePath;
    QString m_userFilePath;
    // Letters may build their attachment parts off the main thread (a search reads bodies), so
    // lookups are serialised.
    mutable std::recursive_mutex m_mutex;
    QHash<QString, QString> m_standardMimeTypes;
    QList<MimeType> m_mimeTypes;
};
