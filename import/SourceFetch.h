#pragma once

#include "import/SourceLoader.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;

// Reads an import source (a file, or a download over HTTP or HTTPS) on a worker thread, so that
// the window waiting for it stays responsive and may be closed at any moment: cancel() or the
// destructor stops a download within a tenth of a second, and nothing more is heard of it.
// Idle → Reading → Finished (result() holds the bytes or the reason) or Cancelled.
class SourceFetch : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Idle, Reading, Finished, Cancelled };
    Q_ENUM(Phase)

    explicit SourceFetch(QObject* parent = nullptr);
    // Cancels a read under way and waits for its thread.
    ~SourceFetch() override;

    // Reads location; a read under way is cancelled first.
    void start(const QString& location, const DownloadLimits& limits = {});
    void cancel();

    Phase phase() const { return m_phase; }
    bool isReading() const { return m_phase == Phase::Reading; }
    const QString& location() const { return m_location; }
    const SourceData& result() const { return m_result; }

Q_SIGNALS:
    void phaseChanged(SourceFetch::Phase phase);
    // The read is over: result() holds the source or why there is none.
    void finished();

private:
    void stopWorker();
    void setPhase(Phase phase);

    Phase m_phase = Phase::Idle;
    QString m_location;
    SourceData m_result;
    QThread* m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancelled;
};
