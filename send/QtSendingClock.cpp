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

qint64 QtSendingClock::nowMs() const
{
    return m_elapsed.elapsed();
}

int QtSendingClock::schedule(int milliseconds, std::function<void()> callback)
{
    const int id = m_nextId++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, timer, callback = std::move(callback)] {
        m_timers.remove(id);
        timer->deleteLater();
        callback();
    });
    m_timers.insert(id, timer);
    timer->start(qMax(0, milliseconds));
    return id;
}

void QtSendingClock::cancel(int id)
{
    if (QTimer* timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}
