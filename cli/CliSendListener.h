#pragma once

#include "cli/CliCommand.h"
#include "send/SendingListener.h"
#include "send/SendingRunResult.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

class CliDocumentSession;
class StatusJournal;

// letterfall-cli's side of a sending run: progress on standard error (a redrawn line on a
// terminal, plain status lines otherwise), the Continue/Anew answer from the flags or the
// terminal, and the statuses written ahead into the journal, with the document saved after
// every saveEvery settled recipients.
class CliSendListener : public SendingListener
{
public:
    CliSendListener(CliStreams& streams, CliDocumentSession& session, StatusJournal& journal, int saveEvery);

    // The answer given by --continue / --anew, if any.
    void setAnswer(std::optional<Operation> answer) { m_answer = answer; }
    // Progress drawn as one line (terminal) or written as plain lines.
    void setTerminal(bool terminal) { m_terminal = terminal; }
    // Asking on a terminal: reads one line of answer; absent when standard input is no terminal.
    void setAsk(std::function<std::optional<QString>()> ask) { m_ask = std::move(ask); }
    void setOnEnded(std::function<void()> onEnded) { m_onEnded = std::move(onEnded); }

    void statusChanged(const QString& status) override;
    Operation askOperation() override;
    void nothingToSend() override;
    void messageCompleted(int index, int total) override;
    void recipientSettled(const GroupPtr& group, int groupIndex, const RecipientPtr& recipient,
                          int recipientIndex) override;
    void sendingComplete(const SendingRunResult& result) override;
    void runEnded() override;

    bool nothingWasToSend() const { return m_nothing; }
    bool questionUnanswered() const { return m_unanswered; }
    bool questionCancelled() const { return m_questionCancelled; }
    const std::optional<SendingRunResult>& result() const { return m_result; }
    // A journal write or an intermediate save failed: the run was cancelled because of it.
    bool journalFailed() const { return m_journalFailed; }
    void setCancel(std::function<void()> cancel) { m_cancel = std::move(cancel); }

    void endProgressLine();

private:
    CliStreams& m_streams;
    CliDocumentSession& m_session;
    StatusJournal& m_journal;
    int m_saveEvery;
    int m_settledSinceSave = 0;
    bool m_terminal = false;
    bool m_lineShown = false;
    std::optional<Operation> m_answer;
    std::function<std::optional<QString>()> m_ask;
    std::function<void()> m_onEnded;
    std::function<void()> m_cancel;
    bool m_nothing = false;
    bool m_unanswered = false;
    bool m_questionCancelled = false;
    bool m_journalFailed = false;
    std::optional<SendingRunResult> m_result;
    QElapsedTimer m_started;
    qint64 m_lastDraw = -1000;
};
