#pragma once

#include <QObject>
#include <QThread>

#include <memory>
#include <utility>

// One job at a time on a worker thread of its own, whose outcome is handed to the thread the
// owner lives on (the document's) once the worker has ended. The worker writes only its outcome
// here; the owner reads it only after the worker's end. Whoever owns this cancels the job before
// it goes; the destructor then waits for the worker.
template <typename Outcome> class WorkerHandOver
{
public:
    explicit WorkerHandOver(QObject* owner) : m_owner(owner) {}
    ~WorkerHandOver() { wait(); }
    WorkerHandOver(const WorkerHandOver&) = delete;
    WorkerHandOver& operator=(const WorkerHandOver&) = delete;

    // Runs work() (returning an Outcome) on a new thread; once that thread has ended,
    // handOver(Outcome) runs on the owner's thread. The last job must have been handed over.
    template <typename Work, typename HandOver> void start(Work work, HandOver handOver)
    {
        m_thread.reset();
        m_outcome = {};
        m_thread.reset(QThread::create([this, work = std::move(work)]() mutable { m_outcome = work(); }));
        QObject::connect(m_thread.get(), &QThread::finished, m_owner, [this, handOver = std::move(handOver)] {
            m_thread->wait(); // finished() comes just before the thread's very end
            handOver(std::exchange(m_outcome, {}));
        });
        m_thread->start();
    }

    // Waits for the worker to end; the hand-over follows when the owner's event loop next runs.
    void wait()
    {
        if (m_thread)
            m_thread->wait();
    }

private:
    QObject* m_owner;
    std::unique_ptr<QThread> m_thread;
    // Written by the worker, read here only after it has ended.
    Outcome m_outcome;
};
