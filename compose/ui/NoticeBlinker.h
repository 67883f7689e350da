#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

// Makes the two notice lines of the message editor blink when the format changes: after 0.3 s
// they disappear and reappear six times, 0.2 s apart, and end shown. The timer is injected so
// that tests can step the blinking without waiting.
class NoticeBlinker : public QObject
{
    Q_OBJECT

public:
    // What paces the blinking: start(ms) makes timeout run every ms until stop().
    class Timer
    {
    public:
        virtual ~Timer();
        virtual void start(int milliseconds) = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
        std::function<void()> timeout;
    };

    static constexpr int FirstDelay = 300;
    static constexpr int BlinkInterval = 200;

    // No timer: a QTimer.
    explicit NoticeBlinker(std::unique_ptr<Timer> timer = nullptr, QObject* parent = nullptr);
    ~NoticeBlinker() override;

    // Shows the lines and starts the blinking anew (a blinking under way ends).
    void restart();
    // Ends the blinking with the lines shown.
    void stop();

    // -1 while not blinking, else the number of ticks so far.
    int blinkCount() const { return m_blinkCount; }
    bool isBlinking() const;
    bool noticesVisible() const { return m_visible; }

Q_SIGNALS:
    void noticesVisibleChanged(bool visible);

private:
    void tick();
    void setVisible(bool visible);

    std::unique_ptr<Timer> m_timer;
    int m_blinkCount = -1;
    bool m_waiting = false; // before the first blink
    bool m_visible = true;
};
