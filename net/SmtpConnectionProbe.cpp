/*
 * Tests an SMTP account with one SmtpClient per run. start builds the client from the settings and
 * connects; the delegate callbacks then move through the phases: implicit SSL at
 * connectionEstablished, STARTTLS or login at serviceInitialized, and QUIT after authentication or
 * when no authentication is set. m_client marks the current client, and callbacks from any other
 * client are ignored.
 */
#include "net/SmtpConnectionProbe.h"

#include "net/OAuthTokenProvider.h"
#include "net/SmtpSettingsStore.h"

#include "net/SmtpClient.h"

using namespace Qt::StringLiterals;

SmtpConnectionProbe::SmtpConnectionProbe(const SmtpSettings& settings, QObject* parent)
    : ClientProbe(parent), m_settings(settings)
{
}

SmtpConnectionProbe::~SmtpConnectionProbe()
{
    // No callback may reach a probe that is going away.
    dropClient();
}

void SmtpConnectionProbe::dropClient()
{
    // m_client is cleared before cancelRequest, so the reports the cancel brings fail every client
    // != m_client check.
    if (SmtpClient* client = m_client) {
        m_client = nullptr;
        client->cancelRequest();
        client->deleteLater();
    }
}

void SmtpConnectionProbe::start()
{
    // A second start while running does nothing.
    if (isRunning())
        return;
    // Clears the previous run's transcript, failure and refused certificate, so a rerun reports
    // only itself.
    m_transcript.clear();
    m_failure = {};
    setRefusedCertificate(QSslCertificate());
    auto* client = new SmtpClient(m_settings.host, quint16(m_settings.port), this, this);
    m_client = client;
    client->setTimeout(timeout());
    // With TlsNone the client may use a plain TCP socket.
    client->setTlsNeeded(m_settings.tlsType != SmtpSettings::TlsNone);
    client->setTlsPolicy(tlsPolicy(m_settings));
    client->setPlaintextAuthAllowed(m_settings.allowsPlaintextAuth());
    client->setTranscript([this](const QString& line) {
        m_transcript.append(line);
        Q_EMIT transcriptLine(line);
    });
    setPhase(Phase::Connecting);
    client->connectInBackground();
}

void SmtpConnectionProbe::cancel()
{
    if (!isRunning())
        return;
    dropClient();
    // A cancelled test has no server reply, only a reason.
    m_failure = {{}, tr("The test was cancelled")};
    finish(Phase::Cancelled);
}

QString SmtpConnectionProbe::describeOwn(Phase phase) const
{
    switch (phase) {
    case Phase::Authenticating:
        return tr("Authenticating as %1 with %2 ...").arg(m_settings.user, m_settings.authType);
    case Phase::Succeeded:
        return tr("The SMTP server %1 accepted the settings. Nothing was sent.")
            .arg(u"%1:%2"_s.arg(m_settings.host).arg(m_settings.port));
    default:
        // Counting is never entered: an SMTP test has no messages to count.
        return {};
    }
}

void SmtpConnectionProbe::connectionEstablished(SmtpClient* client)
{
    if (client != m_client)
        return;
    // Implicit SSL must begin before the greeting; STARTTLS waits for serviceInitialized.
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
    // After a successful STARTTLS, serviceInitialized comes again with isEncrypted true and goes
    // on to log in.
    if (m_settings.tlsType == SmtpSettings::TlsStartTls && !client->isEncrypted()) {
        setPhase(Phase::Encrypting);
        client->startTls();
        return;
    }
    // OAuth takes precedence over authType.
    if (m_settings.oauth.isEnabled()) {
        setPhase(Phase::Authenticating);
        logInWithToken(client);
        return;
    }
    // Without authentication the test ends with QUIT right after EHLO.
    if (m_settings.authType == u"NONE" || m_settings.authType.isEmpty()) {
        quit();
        return;
    }
    setPhase(Phase::Authenticating);
    client->authenticate(m_settings.user, m_settings.password, m_settings.authType);
}

void SmtpConnectionProbe::logInWithToken(SmtpClient* client)
{
    // Made once and reused by later runs of this probe.
    if (!m_tokens)
        m_tokens = new OAuthTokenProvider(m_settings.oauth.endpoints(OAuthSettings::Service::Smtp), m_secrets,
                                          SmtpSettingsStore::RefreshTokenKey, tr("the SMTP account"), this);
    m_tokens->requestToken(client, [this, client](const QString& token, const QString& problem) {
        // The test may have been cancelled or restarted while the token was awaited.
        if (client != m_client)
            return;
        // No token: the problem goes into the transcript with the "-- " prefix, and the run fails
        // without a server reply.
        if (token.isEmpty()) {
            m_failure = {{}, problem};
            m_transcript.append(u"-- "_s + problem);
            Q_EMIT transcriptLine(m_transcript.last());
            dropClient();
            finish(Phase::Failed);
            return;
        }
        client->authenticateWithToken(m_settings.user, token);
    });
}

void SmtpConnectionProbe::authenticationCompleted(SmtpClient* client)
{
    if (client == m_client)
        quit();
}

// Callers reach this only with a current client, so m_client is set.
void SmtpConnectionProbe::quit()
{
    setPhase(Phase::Quitting);
    m_client->quit();
}
