#pragma once

#include "send/MailSenderController.h"
#include "send/MessageTransport.h"
#include "send/SendingClock.h"
#include "send/SendingListener.h"
#include "send/SendingRunResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

class DeliveryObserver;

// A clock whose time moves only when the test says so; due timers run in order of time.
class FakeSendingClock : public SendingClock
{
public:
    std::chrono::milliseconds now() const override { return std::chrono::milliseconds(m_now); }
    qint64 nowMs() const { return m_now; }
    int schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void cancel(int id) override;

    // Moves time forward by milliseconds, running every timer that falls due on the way.
    void advance(qint64 milliseconds);
    // Runs timers until none is left (or limit steps); returns the time that passed.
    qint64 runUntilIdle(int limit = 1'000'000);
    int pendingCount() const { return int(m_timers.size()); }

private:
    qint64 m_now = 0;
    int m_nextId = 1;
    // (due time, id) → callback; ids keep equal times in order of scheduling.
    std::map<std::pair<qint64, int>, std::function<void()>> m_timers;
};

// A transport that answers every message itself (on the next turn of the clock) with what the
// test's reply function says, and records what went out and when. With the real clock it
// answers on the next turn of the event loop.
class FakeTransport : public MessageTransport
{
public:
    // Fail: the connection fails (550); Deny: the server refuses the login (535); Local: refused
    // before it reached the server, without a reply (as a message with a problem is).
    enum Reply { Accept, Refuse, Fail, Hold, Deny, Local };

    explicit FakeTransport(SendingClock& clock) : m_clock(clock) {}
    ~FakeTransport() override;

    void setObserver(DeliveryObserver* observer) override { m_observer = observer; }
    void deliver(const Group& group, const Recipient& recipient, const Letter& letter) override;
    void closeConnection() override;
    void expectNext(const GroupPtr& group, const RecipientPtr& recipient, const LetterPtr& letter) override;

    // Answers the message held back with Hold.
    void answerHeld(Reply reply);

    std::function<Reply(int messageIndex, const Recipient&)> reply = [](int, const Recipient&) { return Accept; };
    // How long the server takes to answer, in the clock's milliseconds.
    qint64 latency = 0;
    // "group/recipient address/subject" per message, in order.
    QStringList sent;
    QList<qint64> sentAt;
    // The messages announced as the next one, in the same form.
    QStringList announced;
    // Index into sent of the first message after each closeConnection().
    QList<int> closedBefore;
    int closeCount = 0;

private:
    void answer(Reply reply);

    SendingClock& m_clock;
    DeliveryObserver* m_observer = nullptr;
    int m_generation = 0;
    QList<int> m_pending; // answers scheduled on the clock
};

// Records what the engine tells its front end.
class RecordingListener : public SendingListener
{
public:
    void promptChanged(const QString& prompt) override { prompts.append(prompt); }
    void statusChanged(const QString& status) override;
    void progressChanged(int percent) override { bar = percent; }
    // Answers at once, from within the question (the engine goes on once it has returned).
    void operationRequested(MailSenderController& engine, bool all) override
    {
        ++asked;
        allSent = all;
        if (!answerLater)
            engine.answerOperation(answer);
    }
    void nothingToSend() override { ++nothing; }
    void recipientSettled(const GroupPtr&, int groupIndex, const RecipientPtr& recipient, int recipientIndex) override
    {
        settled.append(recipient->address() + u':' + QChar::fromLatin1(recipient->status()));
        settledAt.append(QString::number(groupIndex) + u'/' + QString::number(recipientIndex));
    }
    void resetTakesEffect(const QList<SendingReset::Change>& changes) override
    {
        resetChanges = changes;
        resetHeardAfter = int(settled.size());
    }
    void sendingComplete(const SendingRunResult& r) override { result = r; }
    void runEnded() override { ++ended; }

    QStringList prompts;
    QStringList statuses;
    QList<qint64> statusTimes;
    // The bar as it stood when each status was told.
    int bar = 0;
    QList<int> barAtStatus;
    // "address:status" of each settled recipient, and "group/recipient" positions beside it.
    QStringList settled;
    QStringList settledAt;
    // What resetTakesEffect() brought, and the recipients settled before it (−1: not heard).
    QList<SendingReset::Change> resetChanges;
    int resetHeardAfter = -1;
    Operation answer = Continue;
    int asked = 0;
    bool allSent = false;
    // The question stays open until the test answers it.
    bool answerLater = false;
    int nothing = 0;
    int ended = 0;
    std::optional<SendingRunResult> result;
    std::function<qint64()> now;
};
