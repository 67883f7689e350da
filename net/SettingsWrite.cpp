#include "net/SettingsWrite.h"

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
        return u"that is a folder"_s;
    if (file.exists() && !file.isWritable())
        return u"the file is read-only"_s;
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return u"%1 is not a folder"_s.arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return u"the folder %1 is read-only"_s.arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return u"the disk may be full"_s;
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
        return u"the settings could not be written to %1: the file is damaged (repair or remove it)"_s.arg(path);
    case QSettings::AccessError:
        break;
    }
    return u"the settings could not be written to %1: %2"_s.arg(path, likelyReason(settings.fileName()));
}

} // namespace SettingsWrite
