/*
 * Supplies the parts every connection test shares: whether a test is still running, the words
 * shown for each phase, the certificate policy its client gets, and the two steps that change the
 * phase. A test moves through phases with setPhase() and ends with finish(), which enters the end
 * phase and then reports success or failure.
 */
#include "net/ConnectionProbe.h"

#include "net/ServerSettings.h"

using namespace Qt::StringLiterals;

ConnectionProbe::ConnectionProbe(QObject* parent) : QObject(parent) {}

bool ConnectionProbe::isRunning() const
{
    // Idle and the three end phases are the only ones that are not running, so a test counts as
    // running from Connecting until finish().
    return m_phase != Phase::Idle && m_phase != Phase::Succeeded && m_phase != Phase::Failed &&
           m_phase != Phase::Cancelled;
}

QString ConnectionProbe::describe(Phase phase) const
{
    switch (phase) {
    case Phase::Idle:
        return {};
    case Phase::Connecting:
        // Host and port are joined into "host:port" first, so the translated text has a single
        // placeholder, e.g. "Connecting to mail.example:587 ...".
        return tr("Connecting to %1 ...").arg(u"%1:%2"_s.arg(account().host).arg(account().port));
    case Phase::Encrypting:
        return tr("Negotiating encryption ...");
    case Phase::Quitting:
        return tr("Saying goodbye ...");
    case Phase::Failed:
        return tr("The test failed: %1").arg(failureText());
    case Phase::Cancelled:
        return tr("The test was cancelled.");
    case Phase::Authenticating:
    case Phase::Counting:
    case Phase::Succeeded:
        // Only these three phases have words that differ between protocols, so they go to the test
        // itself.
        return describeOwn(phase);
    }
    // Reached only for a value outside the enum.
    return {};
}

TlsPolicy ConnectionProbe::tlsPolicy(const ServerSettings& settings) const
{
    return TlsPolicy::forServer(settings, m_extraCa);
}

void ConnectionProbe::setPhase(Phase phase)
{
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}

void ConnectionProbe::finish(Phase phase)
{
    setPhase(phase);
    // The end phase is announced first, so a phaseChanged listener already sees Succeeded, Failed
    // or Cancelled when finished() arrives.
    Q_EMIT finished(phase == Phase::Succeeded);
}
