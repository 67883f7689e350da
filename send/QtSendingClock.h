#pragma once

#include "send/SendingClock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

// The real clock: QElapsedTimer and single-shot QTimers on the thread's event loop.
class QtSendingClock : public QObject, public SendingClock
{
    Q_OBJECT

public:
    explicit QtSendingClock(QObject* parent = nullptr);
    ~QtSendingClock() override;

    std::chrono::milliseconds now() const override;
    int schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void cancel(int id) override;

private:
    QElapsedTimer m_elapsed;
    QHash<int, QTimer*> m_timers;
    int m_nextId = 1;
};
