/*
 * Wraps one QSettings object, either the user's default store or a named INI file, and passes
 * reads, writes and removals straight to it. commit() forces pending writes to disk and turns
 * QSettings' bare status into a sentence for the user. When access failed, it asks likelyReason to
 * inspect the file and its folders. keepUserSettingsIn changes where default-constructed stores
 * are kept, so it must run before the SettingsFile() that should use it.
 */
#include "model/SettingsFile.h"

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
        return QCoreApplication::translate("SettingsFile", "that is a folder");
    if (file.exists() && !file.isWritable())
        return QCoreApplication::translate("SettingsFile", "the file is read-only");
    QFileInfo folder(file.absolutePath());
    // Climbs to the nearest ancestor that exists, stopping at the root. For /a/b/c.ini with no
    // /a/b, the checks below look at /a.
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("SettingsFile", "%1 is not a folder")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable())
        return QCoreApplication::translate("SettingsFile", "the folder %1 is read-only")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    // Every cause the file system shows has been ruled out, so a full disk is only a guess.
    return QCoreApplication::translate("SettingsFile", "the disk may be full");
}

} // namespace

SettingsFile::SettingsFile() : m_settings(std::make_unique<QSettings>()) {}

SettingsFile::SettingsFile(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// Defined here, where QSettings is a complete type, as the unique_ptr deleter requires. A
// moved-from file holds no QSettings and must not be used.
SettingsFile::~SettingsFile() = default;
SettingsFile::SettingsFile(SettingsFile&&) noexcept = default;
SettingsFile& SettingsFile::operator=(SettingsFile&&) noexcept = default;

void SettingsFile::keepUserSettingsIn(const QString& folder)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

QString SettingsFile::fileName() const
{
    return m_settings->fileName();
}

std::optional<QString> SettingsFile::commit()
{
    // sync() writes now, so status() reports the outcome of this write.
    m_settings->sync();
    const QString path = QDir::toNativeSeparators(m_settings->fileName());
    switch (m_settings->status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::FormatError:
        return QCoreApplication::translate(
                   "SettingsFile", "the settings could not be written to %1: the file is damaged (repair or remove it)")
            .arg(path);
    case QSettings::AccessError:
        // Leaves the switch so the message below can name a cause from the file system.
        break;
    }
    return QCoreApplication::translate("SettingsFile", "the settings could not be written to %1: %2")
        .arg(path, likelyReason(m_settings->fileName()));
}

bool SettingsFile::contains(const QString& key) const
{
    return m_settings->contains(key);
}

QVariant SettingsFile::value(const QString& key, const QVariant& defaultValue) const
{
    return m_settings->value(key, defaultValue);
}

void SettingsFile::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void SettingsFile::remove(const QString& key)
{
    m_settings->remove(key);
}
