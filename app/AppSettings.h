#pragma once

#include <QStringList>

// The desktop application's own settings: whether the last document opens at start-up, the
// recent-files list (paths, most recent first) and the last document's path. Stored through
// the settings file under "Letterfall"/"Letterfall" with the keys the other front ends know.
class AppSettings
{
public:
    static constexpr int MaxRecentFiles = 25;

    bool autoOpen() const;
    void setAutoOpen(bool on);
    // A null string when none is stored.
    QString nameOfFile() const;
    void setNameOfFile(const QString& path);
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& paths);

    // The list without entries whose file is gone; rewrites the stored list when that dropped any.
    QStringList pruneRecentFiles();
    // Puts path at the top, replacing an entry of the same file name (from any folder), keeps 25.
    static QStringList withRecentFile(QStringList paths, const QString& path);
};
