/*
 * The default readLater serves stores that answer at once: it passes read(key) to done before
 * returning, and context is not used.
 */
#include "net/SecretStore.h"

void SecretStore::readLater(const QString& key, QObject* context, std::function<void(std::optional<QString>)> done)
{
    Q_UNUSED(context);
    done(read(key));
}
