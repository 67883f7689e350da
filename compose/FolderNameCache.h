#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

// The file names of folders, each folder listed once and its names sorted, so that a
// personal attachment rule with a "*" finds each recipient's file without listing the folder
// again for every message: with a thousand recipients and a folder of a thousand invoices that
// was a million names read per run. A folder is listed again as soon as its modification time
// changes (a file added, removed or renamed); a listing taken within two seconds of that time is
// not trusted, since a change in the same tick of the file system's clock would not show.
class FolderNameCache
{
public:
    // The first name of folder in QString order (ordinary files and other non-folders) that
    // starts with prefix, ends with suffix and is accepted, or a null string. Names starting
    // with a dot are passed by unless hidden is set.
    QString firstMatch(const QString& folder, const QString& prefix, const QString& suffix, bool hidden,
                       const std::function<bool(const QString&)>& accept);

private:
    struct Listing;
    std::shared_ptr<const Listing> listing(const QString& folder);

    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<const Listing>> m_listings;
};
