/*
 * Keeps one sorted listing per folder so that repeated searches of the same folder need only a
 * stat call, not a fresh read of its names. listing hands out a shared read-only snapshot and
 * replaces it whole when the folder's modification time changes or the snapshot was not trusted.
 * firstMatch then binary-searches that snapshot: the sorted names for a prefix, or the sorted
 * reversed names for a suffix-only search. The mutex guards only the hash, and the listing is
 * built outside it, so two threads may list the same folder at once; the later insert wins.
 */
#include "compose/FolderNameCache.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <ctime>

#include <sys/stat.h>

namespace {

// Reverses code unit by code unit; names and suffix are reversed alike, so "ends with" becomes
// "starts with".
QString reversed(const QString& text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.cbegin(), text.cend(), result.begin());
    return result;
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

struct FolderNameCache::Listing
{
    timespec modified{};
    bool trusted = false; // taken well after modified, so no change can hide behind it
    QStringList names;    // sorted
    // Each name written backwards with its place in names, sorted: the names that end alike.
    QList<std::pair<QString, qsizetype>> backwards;
};

// Null when the path cannot be stat'ed or is not a folder. A stored listing is reused only when it
// is trusted and its time matches to the nanosecond.
std::shared_ptr<const FolderNameCache::Listing> FolderNameCache::listing(const QString& folder)
{
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    {
        const std::lock_guard lock(m_mutex);
        const auto known = m_listings.constFind(folder);
        if (known != m_listings.cend() && (*known)->trusted && sameTime((*known)->modified, status.st_mtim))
            return *known;
    }
    auto fresh = std::make_shared<Listing>();
    fresh->modified = status.st_mtim;
    // For example, a time of 100.7 s is trusted only once the clock reads 103 s or later; until
    // then every call lists the folder again.
    fresh->trusted = std::time(nullptr) > status.st_mtim.tv_sec + 2;
    fresh->names =
        QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(fresh->names.begin(), fresh->names.end());
    fresh->backwards.reserve(fresh->names.size());
    for (qsizetype i = 0; i < fresh->names.size(); ++i)
        fresh->backwards.append({reversed(fresh->names[i]), i});
    // Pairs sort by reversed name, then by index.
    std::sort(fresh->backwards.begin(), fresh->backwards.end());
    const std::lock_guard lock(m_mutex);
    m_listings.insert(folder, fresh);
    return fresh;
}

QString FolderNameCache::firstMatch(const QString& folder, const QString& prefix, const QString& suffix, bool hidden,
                                    const std::function<bool(const QString&)>& accept)
{
    const std::shared_ptr<const Listing> names = listing(folder);
    if (!names)
        return {};
    const auto takes = [&](const QString& name) { return (hidden || !name.startsWith(u'.')) && accept(name); };

    // Names sharing the prefix stand together, in order: the first accepted one is the answer.
    if (!prefix.isEmpty() || suffix.isEmpty()) {
        // lower_bound gives the first name not below prefix; all names starting with prefix follow
        // it without a gap.
        for (auto it = std::lower_bound(names->names.cbegin(), names->names.cend(), prefix);
             it != names->names.cend() && it->startsWith(prefix); ++it) {
            if (takes(*it))
                return *it;
        }
        return {};
    }
    // Names sharing the suffix stand together when written backwards; the least accepted one.
    const QString backwardSuffix = reversed(suffix);
    qsizetype best = -1;
    // The -1 index sorts before any real entry with the same reversed name, so none is skipped.
    for (auto it = std::lower_bound(names->backwards.cbegin(), names->backwards.cend(),
                                    std::pair<QString, qsizetype>{backwardSuffix, -1});
         it != names->backwards.cend() && it->first.startsWith(backwardSuffix); ++it) {
        // Matching entries come in reversed-name order, so the lowest index (the first in name
        // order, as on the prefix path) is kept. Accept is not called for an index above the best
        // so far: for hits 5, 2, 7, accept is tried on 5 and 2 only.
        if ((best < 0 || it->second < best) && takes(names->names[it->second]))
            best = it->second;
    }
    return best < 0 ? QString() : names->names[best];
}
