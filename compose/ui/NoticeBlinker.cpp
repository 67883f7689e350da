/*
 * Paces the blinking of the notices with a Timer: the one given, or a QTimer wrapped in QtTimer.
 * restart arms a 300 ms wait, and its tick switches to 200 ms ticks. Odd counts hide the lines,
 * even counts show them, and count 12 stops the timer, so the lines go out six times and end
 * shown. noticesVisibleChanged fires only when the visibility actually changes.
 */
#include "compose/ui/NoticeBlinker.h"

#include <QTimer>

namespace {

class QtTimer : public NoticeBlinker::Timer
{
public:
    QtTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // Calling an empty std::function throws, so a tick with no handler set does nothing.
            if (timeout)
                timeout();
        });
    }
    void start(int milliseconds) override { m_timer.start(milliseconds); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

NoticeBlinker::Timer::~Timer() = default;

NoticeBlinker::NoticeBlinker(std::unique_ptr<Timer> timer, QObject* parent)
    : QObject(parent), m_timer(timer ? std::move(timer) : std::make_unique<QtTimer>())
{
    m_timer->timeout = [this] { tick(); };
}

NoticeBlinker::~NoticeBlinker() = default;

bool NoticeBlinker::isBlinking() const
{
    return m_timer->isActive();
}

void NoticeBlinker::restart()
{
    m_timer->stop();
    setVisible(true);
    m_blinkCount = -1;
    m_waiting = true;
    m_timer->start(FirstDelay);
}

void NoticeBlinker::stop()
{
    m_timer->stop();
    m_waiting = false;
    m_blinkCount = -1;
    setVisible(true);
}

void NoticeBlinker::tick()
{
    if (m_waiting) {
        m_waiting = false;
        m_blinkCount = 0;
        m_timer->start(BlinkInterval);
        return;
    }
    ++m_blinkCount;
    if (m_blinkCount > 0 && m_blinkCount % 2 == 1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // A stray tick that comes after stop counts from -1 to 0, leaves the lines shown and stops
    // again.
    if (m_blinkCount == 0 || m_blinkCount > 10)
        stop();
}

void NoticeBlinker::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    Q_EMIT noticesVisibleChanged(visible);
}
