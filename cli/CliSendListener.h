#pragma once

#include "cli/CliCommand.h"
#include "send/SendingListener.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

class SendingRun;

// letterfall-cli's side of a sending run: progress on standard error (a redrawn line on a
// terminal, plain status lines otherwise), the Continue/Anew answer from the flags or the
// terminal, and the run's problems as "letterfall-cli send: ..." lines.
class CliSendListener
{
public:
    using Operation = SendingListener::Operation;

    explicit CliSendListener(CliStreams& streams);

    // The answer given by --continue / --anew, if any.
    void setAnswer(std::optional<Operation> answer) { m_answer = answer; }
    // Progress drawn as one line (terminal) or written as plain lines.
    void setTerminal(bool terminal) { m_terminal = terminal; }
    // Asking on a terminal: reads one line of answer; absent when standard input is no terminal.
    void setAsk(std::function<std::optional<QString>()> ask) { m_ask = std::move(ask); }
    void setOnEnded(std::function<void()> onEnded) { m_onEnded = std::move(onEnded); }

    // Prints what run reports and answers its question (from the event loop, never inside the
    // run's own call).
    void follow(SendingRun& run);

    void statusChanged(const QString& status);
    void counterStatusChanged(const QString& status, int index, int total);
    // The answer to the question, from the flags or the terminal; Cancel when there is none.
    Operation askOperation(bool allSent);
    void nothingToSend();
    void messageCompleted(int index, int total);
    void problemOccurred(const QString& message);
    void runEnded();

    bool nothingWasToSend() const { return m_nothing; }
    bool questionUnanswered() const { return m_unanswered; }
    bool questionCancelled() const { return m_questionCancelled; }
    // The run continued one that had sent to some recipients already.
    bool continued() const { return m_continued; }
    // Continue was the answer for a document whose recipients all had the letters.
    bool allSentAlready() const { return m_allSentAlready; }

    void endProgressLine();

private:
    CliStreams& m_streams;
    bool m_terminal = false;
    bool m_lineShown = false;
    QString m_lastStatus;
    std::optional<Operation> m_answer;
    std::function<std::optional<QString>()> m_ask;
    std::function<void()> m_onEnded;
    bool m_nothing = false;
    bool m_unanswered = false;
    bool m_questionCancelled = false;
    bool m_continued = false;
    bool m_allSentAlready = false;
    QElapsedTimer m_started;
    qint64 m_lastDraw = -1000;
};
