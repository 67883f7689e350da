#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// The file the program keeps its settings in: the user's (organisation and application
// "Letterfall", where every front end finds it) or an INI file named by its path (tests, tools).
// The one place that opens it: every value is read and written through the declarations in
// model/StoredSettings.h, by key, type and default, and a write announces the change.
class SettingsFile
{
public:
    // The user's settings.
    SettingsFile();
    // The settings in the INI file at path.
    explicit SettingsFile(const QString& iniPath);
    ~SettingsFile();
    SettingsFile(SettingsFile&&) noexcept;
    SettingsFile& operator=(SettingsFile&&) noexcept;

    // Keeps the user's settings as an INI file in folder from now on: for tools that must leave
    // the user's own alone.
    static void keepUserSettingsIn(const QString& folder);

    // Where the settings are kept, for the user to be told.
    QString fileName() const;

    // Writes the changes to the file now. A write is otherwise kept in memory and saved later,
    // saying nothing when that fails: a full disk, a file or folder the user may not write, or a
    // path that is not a folder would lose the change silently. Nothing when it worked;
    // otherwise why not, as a clause for the user ("the settings could not be written to …: …").
    std::optional<QString> commit();

private:
    template <typename T> friend class Setting;

    bool contains(const QString& key) const;
    QVariant value(const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    std::unique_ptr<QSettings> m_settings;
};
