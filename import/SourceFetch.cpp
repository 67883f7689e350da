/*
 * Runs SourceLoader::load on a QThread and hands the result back through a queued call on this
 * object's thread. Each run has its own shared cancel flag, which both the loader's poll and the
 * queued delivery check, so a stopped or replaced run never overwrites the result.
 */
#include "import/SourceFetch.h"

#include <QThread>

SourceFetch::SourceFetch(QObject* parent) : QObject(parent) {}

SourceFetch::~SourceFetch()
{
    stopWorker();
}

void SourceFetch::start(const QString& location, const DownloadLimits& limits)
{
    // Sets the previous run's flag before waiting for its thread, so a result it already queued is
    // dropped instead of arriving after this start.
    stopWorker();
    m_location = location;
    m_result = SourceData();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancelled = cancelled;
    m_worker = QThread::create([this, location, limits, cancelled] {
        SourceData data = SourceLoader::load(location, limits, [cancelled] { return cancelled->load(); });
        // Delivered on this object's thread; dropped when the object is gone or the read was
        // cancelled meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, data = std::move(data), cancelled]() mutable {
                if (cancelled->load())
                    return;
                m_result = std::move(data);
                setPhase(Phase::Finished);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
    setPhase(Phase::Reading);
    m_worker->start();
}

void SourceFetch::cancel()
{
    if (m_phase != Phase::Reading)
        return;
    m_cancelled->store(true);
    setPhase(Phase::Cancelled);
}

void SourceFetch::stopWorker()
{
    if (!m_worker)
        return;
    if (m_cancelled)
        m_cancelled->store(true);
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void SourceFetch::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged(phase);
}
