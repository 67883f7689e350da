/*
 * Shows a SendingRun's progress on standard error and answers its question. follow() connects the
 * run's signals to the handlers. On a terminal, status and counter share one line, redrawn in
 * place and tracked by m_lineShown so that endProgressLine can clear it before any other output;
 * elsewhere each distinct status is written as its own line. askOperation answers from the preset
 * answer, from the ask callback, or with Cancel, and records flags the caller reads once the run
 * has ended through the m_onEnded callback.
 */
#include "cli/CliSendListener.h"

#include "send/SendingRun.h"

#include <QCoreApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

CliSendListener::CliSendListener(CliStreams& streams) : m_streams(streams) {}

void CliSendListener::statusChanged(const QString& status)
{
    if (m_terminal) {
        // Carriage return plus the ANSI erase-to-end-of-line sequence, with no newline: each
        // status overwrites the last.
        m_streams.err << u"\r\x1b[K"_s << status;
        m_streams.err.flush();
        m_lineShown = true;
        return;
    }
    // The engine repeats a status when it only refreshes its window (the last message's line
    // comes again as the run finishes); a log shows each once.
    if (status == m_lastStatus)
        return;
    m_lastStatus = status;
    m_streams.err << status << u'\n';
    m_streams.err.flush();
}

void CliSendListener::counterStatusChanged(const QString& status, int index, int total)
{
    // index and total are drawn by messageCompleted instead.
    Q_UNUSED(index);
    Q_UNUSED(total);
    // On a terminal messageCompleted draws the counter line with the rate and the time left.
    if (!m_terminal)
        statusChanged(status);
}

void CliSendListener::follow(SendingRun& run)
{
    // The run is the context object, so the connections go when the run is destroyed. The lambdas
    // capture this, so the listener has to stay alive while the run emits.
    QObject::connect(&run, &SendingRun::statusChanged, &run, [this](const QString& s) { statusChanged(s); });
    QObject::connect(&run, &SendingRun::counterChanged, &run,
                     [this](const QString& s, int index, int total) { counterStatusChanged(s, index, total); });
    QObject::connect(&run, &SendingRun::nothingToSend, &run, [this] { nothingToSend(); });
    QObject::connect(&run, &SendingRun::messageCompleted, &run,
                     [this](int index, int total) { messageCompleted(index, total); });
    QObject::connect(&run, &SendingRun::problemOccurred, &run, [this](const QString& m) { problemOccurred(m); });
    QObject::connect(&run, &SendingRun::finished, &run, [this] { runEnded(); });
    // The singleShot defers the prompt until the event loop runs, and the answer reaches the run
    // later through run.answer().
    QObject::connect(&run, &SendingRun::operationAsked, &run, [this, &run](bool allSent) {
        // The terminal is read from the event loop: the run waits in its question meanwhile.
        QTimer::singleShot(0, &run, [this, &run, allSent] { run.answer(askOperation(allSent)); });
    });
}

SendingListener::Operation CliSendListener::askOperation(bool allSent)
{
    // A preset answer is never checked against allSent. allSentAlready records that Continue was
    // given although every recipient had already been sent to.
    if (m_answer) {
        m_continued = *m_answer == SendingListener::Continue;
        m_allSentAlready = allSent && m_continued;
        return *m_answer;
    }
    // With no way to ask, the run is cancelled and the caller can tell this apart from a cancel
    // the user typed.
    if (!m_ask) {
        m_unanswered = true;
        return SendingListener::Cancel;
    }
    // Clears the progress line so the question starts at the beginning of the line.
    endProgressLine();
    // Any answer that is not recognised repeats the question.
    for (;;) {
        m_streams.err << (allSent ? QCoreApplication::translate("CliSendListener",
                                                                "Select sending operation: every recipient was sent "
                                                                "already.\nstart [a]new (send to all again), or "
                                                                "cancel [x]? ")
                                  : QCoreApplication::translate("CliSendListener",
                                                                "Select sending operation: some recipients were sent "
                                                                "already.\n[c]ontinue sending, start [a]new, or "
                                                                "cancel [x]? "));
        m_streams.err.flush();
        const std::optional<QString> line = m_ask();
        // End of input counts as a cancel.
        if (!line) {
            m_questionCancelled = true;
            return SendingListener::Cancel;
        }
        const QString answer = line->trimmed().toLower();
        // Continue is accepted only while some recipients remain; when all were sent, typing "c"
        // asks again.
        if (!allSent && (answer == u"c" || answer == u"continue")) {
            m_continued = true;
            return SendingListener::Continue;
        }
        if (answer == u"a" || answer == u"anew")
            return SendingListener::Anew;
        if (answer == u"x" || answer == u"cancel") {
            m_questionCancelled = true;
            return SendingListener::Cancel;
        }
    }
}

void CliSendListener::nothingToSend()
{
    m_nothing = true;
}

void CliSendListener::messageCompleted(int index, int total)
{
    // The clock starts at the first completed message, so the rate is counted from there; that
    // first call sees about 0 ms and shows "--:--".
    if (!m_started.isValid())
        m_started.start();
    if (!m_terminal)
        return;
    const qint64 elapsed = m_started.elapsed();
    // Redraws at most every 200 ms, but the last message is always drawn. m_lastDraw starts at
    // -1000 so the first call draws.
    if (elapsed - m_lastDraw < 200 && index != total)
        return;
    m_lastDraw = elapsed;
    // Example: 50 messages in 10000 ms gives 5.0 msg/s; with 200 in total, 150 / 5 = 30 s, shown
    // as "00:30".
    const double rate = elapsed > 0 ? index * 1000.0 / elapsed : 0;
    QString left = u"--:--"_s;
    if (rate > 0) {
        // Minutes are not capped at 59; the arg width only pads to two digits.
        const qint64 seconds = qint64((total - index) / rate);
        left = u"%1:%2"_s.arg(qlonglong(seconds / 60), 2, 10, QChar(u'0'))
                   .arg(qlonglong(seconds % 60), 2, 10, QChar(u'0'));
    }
    m_streams.err << u"\r\x1b[K"_s
                  << QCoreApplication::translate("CliSendListener", "Message %1 of %2  %3 msg/s  about %4 left")
                         .arg(index)
                         .arg(total)
                         .arg(rate, 0, 'f', 1)
                         .arg(left);
    m_streams.err.flush();
    m_lineShown = true;
}

void CliSendListener::problemOccurred(const QString& message)
{
    // Clears the progress line so the problem gets a line of its own.
    endProgressLine();
    m_streams.err << QCoreApplication::translate("CliSendListener", "letterfall-cli send: %1\n").arg(message);
    m_streams.err.flush();
}

void CliSendListener::runEnded()
{
    // The line is cleared before m_onEnded runs, so whatever the callback prints starts on a clean
    // line.
    endProgressLine();
    if (m_onEnded)
        m_onEnded();
}

void CliSendListener::endProgressLine()
{
    if (m_lineShown) {
        m_streams.err << u"\r\x1b[K"_s;
        m_streams.err.flush();
        m_lineShown = false;
    }
}
