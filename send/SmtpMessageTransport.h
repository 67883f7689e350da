#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "net/SmtpSessionDelegate.h"
#include "send/MessageTransport.h"

#include <QElapsedTimer>

#include <memory>
#include <optional>

class SmtpSession;
struct SmtpSettings;

// The real transport: the outgoing message builder (merge and MIME assembly) and SmtpSession.
// While a message is on the wire, the one expected next is built, so that building and the
// server's work overlap; it is used only when it is the message asked for next, within a second
// (its Date header stays the time of sending), and dropped when the connection closes.
class SmtpMessageTransport : public MessageTransport, public SmtpSessionDelegate
{
public:
    SmtpMessageTransport(const SmtpSettings* settings, QList<FieldPtr> fields, OutgoingMessageOptions options = {});
    ~SmtpMessageTransport() override;

    void setObserver(DeliveryObserver* observer) override { m_observer = observer; }
    void deliver(const Group& group, const Recipient& recipient, const Letter& letter) override;
    void expectNext(const GroupPtr& group, const RecipientPtr& recipient, const LetterPtr& letter) override;
    void closeConnection() override;

    SmtpSession& sender() { return *m_sender; }

    // SmtpSession's outcomes, passed on to the observer as typed outcomes.
    void messageDelivered(const QString& status, const SmtpOutcome& detail) override;
    void sendingFailed(const SmtpOutcome& detail) override;
    void messageHandedOver() override;

private:
    struct NextMessage
    {
        GroupPtr group;
        RecipientPtr recipient;
        LetterPtr letter;
    };
    struct PreparedMessage
    {
        NextMessage source;
        OutgoingMessage message;
        QElapsedTimer age;
    };

    OutgoingMessageBuilder m_builder;
    std::unique_ptr<SmtpSession> m_sender;
    DeliveryObserver* m_observer = nullptr;
    std::optional<NextMessage> m_expected;
    std::optional<PreparedMessage> m_prepared;
};
