/*
 * Keeps secrets in the system keyring through QtKeychain and falls back to a file store whenever a
 * keyring job fails. The synchronous calls run each job in a nested event loop. readLater lets the
 * job finish on the caller's loop and calls done in context. A successful keyring write deletes
 * any file copy, and remove clears both places.
 */
#include "net/SystemSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>

using namespace Qt::StringLiterals;

namespace {

// Runs a keychain job to its end; returns its error code.
QKeychain::Error runJob(QKeychain::Job& job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job.setAutoDelete(false);
    // Never QtKeychain's "insecure fallback": it would put the secret into a settings file.
    job.setInsecureFallback(false);
    // The local loop blocks the caller but still dispatches events, so other queued events can run
    // before the job finishes.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error();
}

} // namespace

SystemSecretStore::SystemSecretStore(QString service, QString fallbackPath)
    : m_service(std::move(service)), m_file(std::move(fallbackPath))
{
}

std::optional<QString> SystemSecretStore::read(const QString& key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    // Any keyring error, a missing entry included, falls through to the file.
    if (runJob(job) == QKeychain::NoError)
        return job.textData();
    return m_file.read(key);
}

void SystemSecretStore::readLater(const QString& key, QObject* context,
                                  std::function<void(std::optional<QString>)> done)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    // This job is on the heap and deletes itself. Because the connection is bound to context, done
    // is never called if context is destroyed first.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, context,
                     [this, key, done = std::move(done)](QKeychain::Job* finished) {
                         if (finished->error() == QKeychain::NoError)
                             done(static_cast<QKeychain::ReadPasswordJob*>(finished)->textData());
                         else
                             done(m_file.read(key));
                     });
    job->start();
}

SecretStore::WriteResult SystemSecretStore::write(const QString& key, const QString& secret)
{
    // An empty secret means deletion, and it is reported as kept in the system keyring.
    if (secret.isEmpty()) {
        remove(key);
        return {true, QCoreApplication::translate("SystemSecretStore", "the system keyring"), {}};
    }
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    if (runJob(job) == QKeychain::NoError) {
        // An older copy in the file would shadow nothing but must not linger.
        m_file.remove(key);
        return {true, QCoreApplication::translate("SystemSecretStore", "the system keyring"), {}};
    }
    // The keyring could not store it, so the file store's result is returned instead.
    return m_file.write(key, secret);
}

bool SystemSecretStore::remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    // The keyring job's result is not checked; only the file removal decides the return value.
    runJob(job);
    return m_file.remove(key);
}
