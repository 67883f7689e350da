/*
 * Drives one SmtpClient through a test of the account and reports each step as a phase. start()
 * creates the client and connects; the delegate callbacks then advance it: connectionEstablished
 * begins implicit SSL, serviceInitialized starts STARTTLS or authenticates or quits, and a
 * completed QUIT finishes as Succeeded. Every callback is matched against m_client, and m_client
 * is cleared before a client is cancelled or dropped, so late callbacks from a discarded client
 * are ignored and the probe finishes once.
 */
#include "send/SmtpConnectionProbe.h"

#include "send/SmtpClient.h"

using namespace Qt::StringLiterals;

SmtpConnectionProbe::SmtpConnectionProbe(const SmtpSettings& settings, QObject* parent)
    : ConnectionProbe(parent), m_settings(settings)
{
}

SmtpConnectionProbe::~SmtpConnectionProbe()
{
    if (m_client) {
        // No callback may reach a probe that is going away.
        SmtpClient* client = m_client;
        m_client = nullptr;
        client->cancelRequest();
        // deleteLater defers the deletion to the event loop instead of destroying the client at
        // once.
        client->deleteLater();
    }
}

void SmtpConnectionProbe::start()
{
    // A second start while running is ignored.
    if (isRunning())
        return;
    // The transcript, failure and refused certificate of an earlier test are cleared so a restart
    // reports only its own.
    m_transcript.clear();
    m_failure = {};
    setRefusedCertificate(QSslCertificate());
    auto* client = new SmtpClient(m_settings.host, quint16(m_settings.port), this, this);
    m_client = client;
    client->setTimeout(timeout());
    client->setTlsNeeded(m_settings.tlsType != SmtpSettings::TlsNone);
    client->setTlsPolicy(tlsPolicy(m_settings));
    client->setPlaintextAuthAllowed(m_settings.allowsPlaintextAuth());
    // Each line is kept for transcript() and also emitted as it arrives.
    client->setTranscript([this](const QString& line) {
        m_transcript.append(line);
        Q_EMIT transcriptLine(line);
    });
    setPhase(Phase::Connecting);
    client->connectInBackground();
}

void SmtpConnectionProbe::cancel()
{
    // Cancelling an idle or finished probe does nothing, so finished() is not reported twice.
    if (!isRunning())
        return;
    SmtpClient* client = m_client;
    m_client = nullptr;
    if (client) {
        client->cancelRequest();
        client->deleteLater();
    }
    // The failure holds only a reason, with no server reply.
    m_failure = {{}, tr("The test was cancelled")};
    finish(Phase::Cancelled);
}

QString SmtpConnectionProbe::describe(Phase phase) const
{
    // The host and port as "host:587" for the phase texts.
    const QString server = u"%1:%2"_s.arg(m_settings.host).arg(m_settings.port);
    switch (phase) {
    case Phase::Idle:
    case Phase::Counting: // never entered: an SMTP test has no messages to count
        return {};
    case Phase::Connecting:
        return tr("Connecting to %1 ...").arg(server);
    case Phase::Encrypting:
        return tr("Negotiating encryption ...");
    case Phase::Authenticating:
        return tr("Authenticating as %1 with %2 ...").arg(m_settings.user, m_settings.authType);
    case Phase::Quitting:
        return tr("Saying goodbye ...");
    case Phase::Succeeded:
        return tr("The SMTP server %1 accepted the settings. Nothing was sent.").arg(server);
    case Phase::Failed:
        return tr("The test failed: %1").arg(m_failure.describe());
    case Phase::Cancelled:
        return tr("The test was cancelled.");
    }
    return {};
}

void SmtpConnectionProbe::connectionEstablished(SmtpClient* client)
{
    if (client != m_client)
        return;
    // Implicit SSL encrypts right after connecting; STARTTLS waits for serviceInitialized. A
    // refused startSsl ends the test.
    if (m_settings.tlsType == SmtpSettings::TlsSsl) {
        setPhase(Phase::Encrypting);
        if (!client->startSsl())
            fail(client);
    }
}

void SmtpConnectionProbe::serviceInitialized(SmtpClient* client)
{
    if (client != m_client)
        return;
    // isEncrypted keeps STARTTLS from being started again once the connection is encrypted.
    if (m_settings.tlsType == SmtpSettings::TlsStartTls && !client->isEncrypted()) {
        setPhase(Phase::Encrypting);
        client->startTls();
        return;
    }
    // An auth type of "NONE" or empty skips authentication and goes straight to QUIT.
    if (m_settings.authType == u"NONE" || m_settings.authType.isEmpty()) {
        quit();
        return;
    }
    setPhase(Phase::Authenticating);
    client->authenticate(m_settings.user, m_settings.password, m_settings.authType);
}

void SmtpConnectionProbe::authenticationCompleted(SmtpClient* client)
{
    if (client == m_client)
        quit();
}

void SmtpConnectionProbe::authenticationFailed(SmtpClient* client)
{
    // fail() itself ignores clients that are no longer current.
    fail(client);
}

void SmtpConnectionProbe::messageNotSent(SmtpClient* client)
{
    // STARTTLS refused.
    fail(client);
}

void SmtpConnectionProbe::connectionLost(SmtpClient* client)
{
    if (client != m_client)
        return;
    // A server that hangs up on QUIT without its goodbye has still accepted everything before.
    if (phase() == Phase::Quitting) {
        m_client = nullptr;
        client->deleteLater();
        finish(Phase::Succeeded);
        return;
    }
    fail(client);
}

void SmtpConnectionProbe::connectionTimedOut(SmtpClient* client)
{
    fail(client);
}

void SmtpConnectionProbe::connectionTerminated(SmtpClient* client)
{
    fail(client);
}

void SmtpConnectionProbe::requestCancelled(SmtpClient* client)
{
    fail(client);
}

void SmtpConnectionProbe::quitCompleted(SmtpClient* client)
{
    if (client != m_client)
        return;
    // Cleared before finish so that later callbacks from this client are ignored.
    m_client = nullptr;
    client->deleteLater();
    finish(Phase::Succeeded);
}

void SmtpConnectionProbe::quit()
{
    // m_client is set here: both callers run only after matching the client against m_client.
    setPhase(Phase::Quitting);
    m_client->quit();
}

void SmtpConnectionProbe::fail(SmtpClient* client)
{
    // Ignores stale or null clients, so only the current client can end the test, and only once.
    if (client != m_client || !client)
        return;
    // The reply and certificate are read before the client is cancelled and dropped.
    m_failure = client->lastOutcome();
    setRefusedCertificate(client->refusedCertificate());
    m_client = nullptr;
    client->cancelRequest();
    client->deleteLater();
    finish(Phase::Failed);
}
