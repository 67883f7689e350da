/*
 * Each call opens its own SettingsFile and reads or writes through the StoredSettings keys;
 * nothing is cached here.
 */
#include "app/AppSettings.h"

#include "model/StoredSettings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

bool AppSettings::autoOpen() const
{
    return StoredSettings::AutoOpen.read(SettingsFile());
}

void AppSettings::setAutoOpen(bool on)
{
    SettingsFile settings;
    StoredSettings::AutoOpen.write(settings, on);
}

QString AppSettings::nameOfFile() const
{
    const QString path = StoredSettings::NameOfFile.read(SettingsFile());
    // An empty stored string comes back as a null QString.
    return path.isEmpty() ? QString() : path;
}

void AppSettings::setNameOfFile(const QString& path)
{
    SettingsFile settings;
    // A null path is stored as an empty string, which nameOfFile turns back into null.
    StoredSettings::NameOfFile.write(settings, path.isNull() ? u""_s : path);
}

QStringList AppSettings::recentFiles() const
{
    return StoredSettings::RecentFiles.read(SettingsFile());
}

void AppSettings::setRecentFiles(const QStringList& paths)
{
    SettingsFile settings;
    StoredSettings::RecentFiles.write(settings, paths);
}

QStringList AppSettings::pruneRecentFiles()
{
    const QStringList stored = recentFiles();
    QStringList kept;
    for (const QString& path : stored) {
        if (!path.isEmpty() && QFileInfo::exists(path))
            kept.append(path);
    }
    // The stored list is rewritten only when at least one entry was dropped.
    if (kept.size() != stored.size())
        setRecentFiles(kept);
    return kept;
}

QStringList AppSettings::withRecentFile(QStringList paths, const QString& path)
{
    // Entries are matched by file name alone. With ["/a/x.lf", "/b/y.lf"] and path "/c/x.lf", the
    // result is ["/c/x.lf", "/b/y.lf"]. The oldest entries beyond MaxRecentFiles fall off the end.
    const QString name = QFileInfo(path).fileName();
    paths.removeIf([&name](const QString& entry) { return QFileInfo(entry).fileName() == name; });
    paths.prepend(path);
    while (paths.size() > MaxRecentFiles)
        paths.removeLast();
    return paths;
}
