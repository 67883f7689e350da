#include "app/AppSettings.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

bool AppSettings::autoOpen() const
{
    return QSettings().value(u"autoOpen"_s, true).toBool();
}

void AppSettings::setAutoOpen(bool on)
{
    QSettings().setValue(u"autoOpen"_s, on);
}

QString AppSettings::nameOfFile() const
{
    const QString path = QSettings().value(u"nameOfFile"_s, u""_s).toString();
    return path.isEmpty() ? QString() : path;
}

void AppSettings::setNameOfFile(const QString& path)
{
    QSettings().setValue(u"nameOfFile"_s, path.isNull() ? u""_s : path);
}

QStringList AppSettings::recentFiles() const
{
    return QSettings().value(u"mruMenu"_s, QStringList()).toStringList();
}

void AppSettings::setRecentFiles(const QStringList& paths)
{
    QSettings().setValue(u"mruMenu"_s, paths);
}

QStringList AppSettings::pruneRecentFiles()
{
    const QStringList stored = recentFiles();
    QStringList kept;
    for (const QString& path : stored) {
        if (!path.isEmpty() && QFileInfo::exists(path))
            kept.append(path);
    }
    if (kept.size() != stored.size())
        setRecentFiles(kept);
    return kept;
}

QStringList AppSettings::withRecentFile(QStringList paths, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    paths.removeIf([&name](const QString& entry) { return QFileInfo(entry).fileName() == name; });
    paths.prepend(path);
    while (paths.size() > MaxRecentFiles)
        paths.removeLast();
    return paths;
}
