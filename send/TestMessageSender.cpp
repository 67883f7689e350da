/*
 * Sends one test message and tracks its end. The constructor builds the field list and outgoing
 * options from the document. It creates the session with this object as delegate and with a
 * pointer to its own account copy, and routes each transcript line into m_transcript and a signal.
 * start checks the address, addresses a clone of the recipient and hands the built message to the
 * session. cancel and both delegate callbacks end in finish, which sets phase and outcome and
 * emits finished. isRunning guards each of them, so only the first ending counts.
 */
#include "send/TestMessageSender.h"

#include "model/BuiltInFields.h"
#include "model/DataProvider.h"
#include "model/EmailFormatter.h"
#include "model/SettingsFile.h"
#include "net/CertificatePins.h"
#include "net/SmtpSession.h"
#include "send/SendingPreflight.h"
#include "send/UnsubscribeSettings.h"

using namespace Qt::StringLiterals;

namespace {

QList<FieldPtr> fieldsOf(const DataProvider& document)
{
    QList<FieldPtr> fields = document.customFields();
    // The document's custom fields come first; addMissing adds any built-in ones not already among
    // them.
    BuiltInFields::addMissing(fields);
    return fields;
}

OutgoingMessageOptions optionsFrom(const DataProvider& document, SettingsFile* settings, SecretStore* secrets)
{
    OutgoingMessageOptions options;
    // Without settings no unsubscribe options are applied; apply itself skips the secret when
    // secrets is null.
    if (settings)
        UnsubscribeSettings::apply(options, *settings, secrets);
    options.documentFolder = SendingPreflight::documentFolder(document);
    return options;
}

} // namespace

TestMessageSender::TestMessageSender(const DataProvider& document, const SmtpSettings& account, SettingsFile* settings,
                                     SecretStore* secrets, QObject* parent)
    : QObject(parent), m_account(account), m_builder(fieldsOf(document), optionsFrom(document, settings, secrets)),
      m_sender(std::make_unique<SmtpSession>(static_cast<SmtpSessionDelegate*>(this), &m_account))
{
    m_sender->setTranscript([this](const QString& line) {
        m_transcript.append(line);
        Q_EMIT transcriptLine(line);
    });
}

TestMessageSender::~TestMessageSender()
{
    // The sender's own close reports nothing more.
    m_sender.reset();
}

QString TestMessageSender::addressProblem(const QString& address)
{
    const QString trimmed = address.trimmed();
    // Checked after trimming, so an address of blanks only counts as empty.
    if (trimmed.isEmpty())
        return tr("Enter the address the test message goes to.");
    if (!EmailFormatter().isValid(trimmed))
        return tr("\"%1\" is not a valid email address.").arg(trimmed);
    const QString problem = OutgoingMessageBuilder::addressProblem(trimmed);
    if (!problem.isNull())
        return problem;
    return {};
}

RecipientPtr TestMessageSender::recipientFor(const DataProvider& document, const RecipientPtr& selected,
                                             const GroupPtr& selectedGroup, GroupPtr* group)
{
    const auto found = [group](const GroupPtr& owner, const RecipientPtr& recipient) {
        if (group)
            *group = owner;
        return recipient;
    };
    // A selected recipient that no group of the document holds is passed over, and the selected
    // group is tried next.
    if (selected) {
        for (const GroupPtr& each : document.groups()) {
            if (each->recipients().contains(selected))
                return found(each, selected);
        }
    }
    if (selectedGroup && !selectedGroup->recipients().isEmpty())
        return found(selectedGroup, selectedGroup->recipients().first());
    for (const GroupPtr& each : document.groups()) {
        if (!each->recipients().isEmpty())
            return found(each, each->recipients().first());
    }
    // group is set to null as well.
    return found(nullptr, nullptr);
}

bool TestMessageSender::start(const Group& group, const Recipient& recipient, const Letter& letter,
                              const QString& address)
{
    // A second start while sending is refused and leaves problem() as it was.
    if (isRunning())
        return false;
    m_problem = addressProblem(address);
    if (!m_problem.isNull())
        return false;
    m_address = address.trimmed();
    // A copy addressed to the test address: the merge, the To header and the unsubscribe links
    // all name it, and the document's recipient is left as it is.
    const RecipientPtr addressed = recipient.clone();
    addressed->setAddress(m_address);
    const OutgoingMessage message = m_builder.build(group, *addressed, letter);
    if (!message.problem.isNull()) {
        m_problem = message.problem;
        return false;
    }
    if (!message.hasBody) {
        m_problem = tr("The body of the letter cannot be read; open the letter and write it again.");
        return false;
    }
    // Outcome and transcript are cleared only once a message exists, so a start refused earlier
    // keeps the last test's transcript.
    m_outcome = {};
    m_transcript.clear();
    // The phase is set before deliver, so a report that comes during deliver passes the isRunning
    // check.
    m_phase = Phase::Sending;
    m_sender->deliver(message);
    return true;
}

void TestMessageSender::cancel()
{
    if (!isRunning())
        return;
    m_sender->closeConnection();
    finish(Phase::Cancelled, {{}, tr("The test was cancelled.")});
}

void TestMessageSender::trustCertificate(const QString& fingerprint)
{
    // The pin is keyed by host and port. It changes only this copy of the account, not the stored
    // settings.
    m_account.trustedFingerprints.insert(CertificatePins::serverKey(m_account.host, m_account.port), fingerprint);
}

void TestMessageSender::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_sender->setExtraCaCertificates(certificates);
}

void TestMessageSender::setTimeout(int milliseconds)
{
    m_sender->setClientTimeout(milliseconds);
}

void TestMessageSender::messageDelivered(const QString& status, const SmtpOutcome& detail)
{
    // Reports that arrive after cancel or after an earlier ending are dropped.
    if (!isRunning())
        return;
    // One message: the connection is not kept for another. Closed once the client's own call
    // has returned.
    QMetaObject::invokeMethod(
        this, [this] { m_sender->closeConnection(); }, Qt::QueuedConnection);
    // A null status means the server refused the message.
    finish(status.isNull() ? Phase::Refused : Phase::Delivered, detail);
}

void TestMessageSender::sendingFailed(const SmtpOutcome& detail)
{
    if (isRunning())
        finish(Phase::Failed, detail);
}

void TestMessageSender::finish(Phase phase, const SmtpOutcome& outcome)
{
    m_phase = phase;
    m_outcome = outcome;
    // Only Delivered emits true; Refused, Failed and Cancelled all emit false.
    Q_EMIT finished(phase == Phase::Delivered);
}
