/*
 * Gives elapsed time since construction and cancellable single-shot timers, each kept under its
 * own integer id until it fires or is cancelled.
 */
#include "send/QtSendingClock.h"

#include <QTimer>

QtSendingClock::QtSendingClock(QObject* parent) : QObject(parent)
{
    m_elapsed.start();
}

QtSendingClock::~QtSendingClock()
{
    qDeleteAll(m_timers);
}

std::chrono::milliseconds QtSendingClock::now() const
{
    return std::chrono::milliseconds(m_elapsed.elapsed());
}

int QtSendingClock::schedule(std::chrono::milliseconds delay, std::function<void()> callback)
{
    const int id = m_nextId++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The id is dropped before the callback runs, so a cancel from inside it finds nothing;
    // deleteLater keeps the firing timer alive until its signal returns.
    connect(timer, &QTimer::timeout, this, [this, id, timer, callback = std::move(callback)] {
        m_timers.remove(id);
        timer->deleteLater();
        callback();
    });
    m_timers.insert(id, timer);
    timer->start(std::max(delay, std::chrono::milliseconds(0)));
    return id;
}

void QtSendingClock::cancel(int id)
{
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}
