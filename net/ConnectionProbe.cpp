#include "net/ConnectionProbe.h"

ConnectionProbe::ConnectionProbe(QObject* parent) : QObject(parent) {}

bool ConnectionProbe::isRunning() const
{
    return m_phase != Phase::Idle && m_phase != Phase::Succeeded && m_phase != Phase::Failed &&
           m_phase != Phase::Cancelled;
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
    Q_EMIT finished(phase == Phase::Succeeded);
}
