#pragma once

#include "net/SecretStore.h"

#include <QMap>
#include <QStringList>

// The secrets a sending run needs (the SMTP password, the one-click unsubscribe secret), read
// from the real store before the run's first message without waiting for a keyring, and handed
// out from memory while it goes on. Writes go to the real store.
class PrefetchedSecrets : public SecretStore
{
public:
    // source may be null: nothing is then known.
    explicit PrefetchedSecrets(SecretStore* source) : m_source(source) {}

    // Reads keys from the source; done() once every one of them has come in (at once when the
    // source answers at once). Only while context lives.
    void fetch(const QStringList& keys, QObject* context, std::function<void()> done);

    std::optional<QString> read(const QString& key) override;
    WriteResult write(const QString& key, const QString& secret) override;
    bool remove(const QString& key) override;

private:
    SecretStore* m_source;
    QMap<QString, std::optional<QString>> m_values;
};
