#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns Ctrl-C (SIGINT) and SIGTERM into a call on the event loop, so that a run can be
// cancelled the way its Cancel button would: the handler only writes a byte to a pipe.
// One instance at a time; the previous handlers come back when it is destroyed.
class CliInterrupt : public QObject
{
    Q_OBJECT

public:
    explicit CliInterrupt(std::function<void()> onInterrupt, QObject* parent = nullptr);
    ~CliInterrupt() override;

    bool wasInterrupted() const { return m_interrupted; }

private:
    std::function<void()> m_onInterrupt;
    QSocketNotifier* m_notifier = nullptr;
    bool m_interrupted = false;
};
