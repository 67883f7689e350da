/*
 * Writes a QSettings object's pending changes to its file and turns the outcome into a translated
 * clause for the user, or nothing on success. commit syncs first, so status() describes this
 * write. A format error has its own wording. An access error is explained by likelyReason, which
 * looks at the file, then at the nearest folder above it that exists.
 */
#include "net/SettingsWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// QSettings says only that access failed; the file and its folders tell which way.
QString likelyReason(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QCoreApplication::translate("SettingsWrite", "that is a folder");
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("SettingsWrite", "the file is read-only");
    QFileInfo folder(file.absolutePath());
    // Climbs to the nearest ancestor that exists, since a missing folder has no type or
    // permissions of its own to check; that ancestor's kind and writability decide the next two
    // answers.
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("SettingsWrite", "%1 is not a folder")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return QCoreApplication::translate("SettingsWrite", "the folder %1 is read-only")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    // Reached when neither the file nor the folder explains the failure.
    return QCoreApplication::translate("SettingsWrite", "the disk may be full");
}

} // namespace

namespace SettingsWrite {

std::optional<QString> commit(QSettings& settings)
{
    settings.sync();
    const QString path = QDir::toNativeSeparators(settings.fileName());
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::FormatError:
        return QCoreApplication::translate(
                   "SettingsWrite",
                   "the settings could not be written to %1: the file is damaged (repair or remove it)")
            .arg(path);
    case QSettings::AccessError:
        break;
    }
    return QCoreApplication::translate("SettingsWrite", "the settings could not be written to %1: %2")
        .arg(path, likelyReason(settings.fileName()));
}

} // namespace SettingsWrite
