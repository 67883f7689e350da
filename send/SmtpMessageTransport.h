#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "send/MessageTransport.h"
#include "send/SMTPSenderDelegate.h"

#include <memory>

class SMTPSender;
struct SmtpSettings;

// The real transport: the outgoing message builder (merge and MIME assembly) and SMTPSender.
class SmtpMessageTransport : public MessageTransport, public SMTPSenderDelegate
{
public:
    SmtpMessageTransport(const SmtpSettings* settings, QList<FieldPtr> fields, OutgoingMessageOptions options = {});
    ~SmtpMessageTransport() override;

    void setDelegate(SMTPSenderDelegate* delegate) override { m_delegate = delegate; }
    void deliver(const Group& group, const Recipient& recipient, const Letter& letter) override;
    void closeConnection() override;

    SMTPSender& sender() { return *m_sender; }

    // Forwarded to the engine.
    void messageDelivered(const QString& status, const SmtpOutcome& detail) override;
    void sendingFailed(const SmtpOutcome& detail) override;

private:
    OutgoingMessageBuilder m_builder;
    std::unique_ptr<SMTPSender> m_sender;
    SMTPSenderDelegate* m_delegate = nullptr;
};
