#include "send/SmtpMessageTransport.h"

#include "send/SMTPSender.h"

SmtpMessageTransport::SmtpMessageTransport(const SmtpSettings* settings, QList<FieldPtr> fields,
                                           OutgoingMessageOptions options)
    : m_builder(std::move(fields), std::move(options))
    , m_sender(std::make_unique<SMTPSender>(this, settings))
{
}

SmtpMessageTransport::~SmtpMessageTransport() = default;

void SmtpMessageTransport::deliver(const Group& group, const Recipient& recipient, const Letter& letter)
{
    m_sender->deliverTo(m_builder, group, recipient, letter);
}

void SmtpMessageTransport::closeConnection()
{
    m_sender->closeConnection();
}

void SmtpMessageTransport::messageDelivered(const QString& status, const SmtpOutcome& detail)
{
    if (m_delegate)
        m_delegate->messageDelivered(status, detail);
}

void SmtpMessageTransport::sendingFailed(const SmtpOutcome& detail)
{
    if (m_delegate)
        m_delegate->sendingFailed(detail);
}
