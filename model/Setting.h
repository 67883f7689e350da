#pragma once

#include "model/SettingsChanges.h"
#include "model/SettingsFile.h"

#include <QString>
#include <QVariant>

// One value kept in the settings file: the key it is stored under, the type it is read as and
// the value it has while none is stored. Reads and writes of the key go through here, and a
// write announces the change (SettingsChanges::changed). Model/StoredSettings.h declares them.
template <typename T> class Setting
{
public:
    Setting(SettingKey id, QString key, T defaultValue)
        : m_id(id), m_key(std::move(key)), m_default(std::move(defaultValue))
    {
    }

    SettingKey id() const { return m_id; }
    const QString& key() const { return m_key; }
    const T& defaultValue() const { return m_default; }

    bool isStored(const SettingsFile& settings) const { return settings.contains(m_key); }
    T read(const SettingsFile& settings) const { return stored(settings).template value<T>(); }
    // The value as text, for the numbers that are read back by their leading digits.
    QString readText(const SettingsFile& settings) const { return stored(settings).toString(); }

    void write(SettingsFile& settings, const T& value) const
    {
        settings.setValue(m_key, QVariant::fromValue(value));
        SettingsChanges::instance().announce(m_id);
    }
    // Writes a number in the text form some keys have always been written in.
    void writeText(SettingsFile& settings, const QString& text) const
    {
        settings.setValue(m_key, text);
        SettingsChanges::instance().announce(m_id);
    }
    void remove(SettingsFile& settings) const
    {
        settings.remove(m_key);
        SettingsChanges::instance().announce(m_id);
    }

private:
    QVariant stored(const SettingsFile& settings) const
    {
        return settings.value(m_key, QVariant::fromValue(m_default));
    }

    SettingKey m_id;
    QString m_key;
    T m_default;
};
