/*
 * Fills an in-memory map through asynchronous reads from the source store, then answers reads from
 * that map alone; writes and removals update the map and also go to the source.
 */
#include "send/PrefetchedSecrets.h"

#include <memory>

void PrefetchedSecrets::fetch(const QStringList& keys, QObject* context, std::function<void()> done)
{
    if (!m_source || keys.isEmpty()) {
        done();
        return;
    }
    // A shared countdown: each read's callback lowers it, and the one that brings it to zero calls
    // done() once.
    auto waiting = std::make_shared<int>(int(keys.size()));
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    for (const QString& key : keys) {
        m_source->readLater(key, context, [this, key, waiting, finish](std::optional<QString> secret) {
            m_values.insert(key, std::move(secret));
            if (--*waiting == 0)
                (*finish)();
        });
    }
}

std::optional<QString> PrefetchedSecrets::read(const QString& key)
{
    return m_values.value(key);
}

SecretStore::WriteResult PrefetchedSecrets::write(const QString& key, const QString& secret)
{
    if (!m_source)
        return {};
    // An empty secret is kept as unknown, the same as a key never fetched.
    m_values.insert(key, secret.isEmpty() ? std::nullopt : std::optional<QString>(secret));
    return m_source->write(key, secret);
}

bool PrefetchedSecrets::remove(const QString& key)
{
    m_values.remove(key);
    return m_source && m_source->remove(key);
}
