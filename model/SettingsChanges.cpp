/*
 * One process-wide notifier, made on first use, that re-emits each announced key.
 */
#include "model/SettingsChanges.h"

SettingsChanges& SettingsChanges::instance()
{
    static SettingsChanges changes;
    return changes;
}

void SettingsChanges::announce(SettingKey key)
{
    Q_EMIT changed(key);
}
