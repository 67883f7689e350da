/*
 * Drives one Pop3Client through a fixed test path: connect, TLS as the settings ask, USER/PASS
 * login, STAT and QUIT. Each delegate callback starts the next command and moves the phase shown
 * to the user. The probe is both the client's delegate and its parent. Every callback first checks
 * that it came from m_client, so callbacks from a client already dropped by cancel() or failFor()
 * cannot move a later run. Failures record a reason, drop the client and then finish.
 */
#include "net/Pop3ConnectionProbe.h"

#include "net/Pop3Client.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Pop3ConnectionProbe::Pop3ConnectionProbe(const Pop3Settings& settings, QObject* parent)
    : ClientProbe(parent), m_settings(settings)
{
}

Pop3ConnectionProbe::~Pop3ConnectionProbe()
{
    dropClient();
}

void Pop3ConnectionProbe::start()
{
    if (isRunning())
        return;
    // Results of an earlier run are cleared, so a restarted test never shows its old count,
    // failure text or refused certificate.
    m_total = 0;
    m_failure.clear();
    setRefusedCertificate(QSslCertificate());
    // The clamp keeps an out-of-range stored port from wrapping through the quint16 cast; for
    // example, 70000 becomes 65535 rather than 4464.
    auto* client = new Pop3Client(m_settings.host, quint16(std::clamp(m_settings.port, 0, 65535)), this, this);
    m_client = client;
    client->setTimeout(timeout());
    client->setTlsPolicy(tlsPolicy(m_settings));
    client->setPlaintextAuthAllowed(m_settings.allowsPlaintextAuth());
    setPhase(Phase::Connecting);
    client->connectInBackground();
}

void Pop3ConnectionProbe::cancel()
{
    if (!isRunning())
        return;
    // The client is dropped before finish(), so no callback from it can follow the cancelled
    // result.
    dropClient();
    m_failure = tr("The test was cancelled");
    finish(Phase::Cancelled);
}

QString Pop3ConnectionProbe::describeOwn(Phase phase) const
{
    switch (phase) {
    case Phase::Authenticating:
        return tr("Logging in as %1 ...").arg(m_settings.user);
    case Phase::Counting:
        return tr("Counting the messages ...");
    case Phase::Succeeded:
        // %n picks the plural form from m_total; for example, 1 gives "1 message" and 3 gives "3
        // messages".
        return tr("Connected and logged in to %1: the mailbox holds %n message(s).", nullptr, m_total)
            .arg(m_settings.host);
    default:
        return {};
    }
}

void Pop3ConnectionProbe::connectionEstablished(Pop3Client* client)
{
    // Only implicit TLS acts on the bare connection; for the other types nothing is done until the
    // greeting arrives in serviceInitialized.
    if (client != m_client || m_settings.tlsType != ServerSettings::TlsSsl)
        return;
    setPhase(Phase::Encrypting);
    if (!client->startSsl())
        failFor(client, tr("TLS could not be started with %1:%2").arg(m_settings.host).arg(m_settings.port));
}

void Pop3ConnectionProbe::serviceInitialized(Pop3Client* client)
{
    if (client != m_client)
        return;
    // After a successful STLS this callback comes a second time with isEncrypted() true, so that
    // pass skips this branch and logs in.
    if (m_settings.tlsType == ServerSettings::TlsStartTls && !client->isEncrypted()) {
        setPhase(Phase::Encrypting);
        if (!client->startTls())
            failFor(client, tr("TLS could not be started with %1:%2").arg(m_settings.host).arg(m_settings.port));
        return;
    }
    setPhase(Phase::Authenticating);
    client->authenticate(m_settings.user, m_settings.password);
}

void Pop3ConnectionProbe::authenticationCompleted(Pop3Client* client)
{
    if (client != m_client)
        return;
    setPhase(Phase::Counting);
    client->countMessages();
}

void Pop3ConnectionProbe::folderPrefetchCompleted(Pop3Client* client, int count)
{
    if (client != m_client)
        return;
    // The count is kept before QUIT because success is only reported when the session ends after
    // it.
    m_total = count;
    setPhase(Phase::Quitting);
    client->quit();
}

void Pop3ConnectionProbe::messagePrefetchCompleted(Pop3Client*, int, const QByteArray&, bool)
{
    // The probe reads no message.
}

void Pop3ConnectionProbe::failFor(Pop3Client* client, const QString& reason)
{
    if (!client || client != m_client)
        return;
    m_failure = reason;
    // The refused certificate is taken while the client is still at hand, since dropClient()
    // abandons it right after.
    setRefusedCertificate(client->refusedCertificate());
    dropClient();
    finish(Phase::Failed);
}

void Pop3ConnectionProbe::keepFailure(Pop3Client& client)
{
    m_failure = client.lastError();
    // Used when the client recorded no reason of its own.
    if (m_failure.isEmpty())
        m_failure = tr("The connection to %1:%2 ended unexpectedly").arg(m_settings.host).arg(m_settings.port);
}

void Pop3ConnectionProbe::dropClient()
{
    if (Pop3Client* client = m_client) {
        // No callback may reach the probe from here on; the client goes when control returns.
        m_client = nullptr;
        client->abandon();
        // deleteLater rather than delete, because dropClient() can run inside one of this client's
        // own callbacks, for example failFor() from connectionEstablished().
        client->deleteLater();
    }
}
