/*
 * Delivers messages through SmtpSession and builds the next one ahead of time. expectNext records
 * the message to come; when the session reports the current one handed over, that expectation is
 * built and timed. deliver uses the prepared message only when it names the same objects and is
 * under a second old, and otherwise has the session build it. Session outcomes reach the observer
 * as typed DeliveryOutcomes.
 */
#include "send/SmtpMessageTransport.h"

#include "net/SmtpSession.h"
#include "send/DeliveryObserver.h"

#include <utility>

SmtpMessageTransport::SmtpMessageTransport(const SmtpSettings* settings, QList<FieldPtr> fields,
                                           OutgoingMessageOptions options)
    : m_builder(std::move(fields), std::move(options)), m_sender(std::make_unique<SmtpSession>(this, settings))
{
}

SmtpMessageTransport::~SmtpMessageTransport() = default;

namespace {

// A prepared message older than this is rebuilt.
constexpr qint64 PreparedMessageLifetimeMs = 1000;

} // namespace

void SmtpMessageTransport::deliver(const Group& group, const Recipient& recipient, const Letter& letter)
{
    // Taken out at once, so a prepared message is used at most once, and any expectation is
    // dropped as a new delivery begins.
    std::optional<PreparedMessage> prepared = std::exchange(m_prepared, std::nullopt);
    m_expected.reset();
    // Matched by object identity, not by content: equal but distinct objects are rebuilt.
    if (prepared && prepared->source.group.get() == &group && prepared->source.recipient.get() == &recipient &&
        prepared->source.letter.get() == &letter && !prepared->age.hasExpired(PreparedMessageLifetimeMs)) {
        m_sender->deliver(prepared->message);
        return;
    }
    m_sender->deliverTo(m_builder, group, recipient, letter);
}

void SmtpMessageTransport::expectNext(const GroupPtr& group, const RecipientPtr& recipient, const LetterPtr& letter)
{
    m_expected = NextMessage{group, recipient, letter};
}

void SmtpMessageTransport::closeConnection()
{
    m_expected.reset();
    m_prepared.reset();
    m_sender->closeConnection();
}

void SmtpMessageTransport::messageHandedOver()
{
    // An incomplete expectation builds nothing.
    if (!m_expected || !m_expected->group || !m_expected->recipient || !m_expected->letter)
        return;
    PreparedMessage prepared{
        *m_expected, m_builder.build(*m_expected->group, *m_expected->recipient, *m_expected->letter), {}};
    prepared.age.start();
    m_prepared = std::move(prepared);
    m_expected.reset();
}

void SmtpMessageTransport::messageDelivered(const QString& status, const SmtpOutcome& detail)
{
    // SmtpSession keeps the classic form: the status "S" for a delivered message, null for a
    // refused one.
    if (m_observer)
        m_observer->deliveryFinished(
            {status.isNull() ? DeliveryOutcome::Kind::Refused : DeliveryOutcome::Kind::Delivered, detail});
}

// A failed connection reaches the observer as ConnectionFailed.
void SmtpMessageTransport::sendingFailed(const SmtpOutcome& detail)
{
    if (m_observer)
        m_observer->deliveryFinished({DeliveryOutcome::Kind::ConnectionFailed, detail});
}
