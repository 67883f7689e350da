#pragma once

#include "compose/OutgoingMessageBuilder.h"
#include "net/SmtpOutcome.h"
#include "net/SmtpSessionDelegate.h"
#include "net/SmtpSettings.h"

#include <QObject>
#include <QSslCertificate>
#include <QStringList>

#include <memory>

class DataProvider;
class SettingsFile;
class SmtpSession;
class SecretStore;

// Sends one letter, merged for one recipient, to an address the user gives instead of the
// recipient's own: a look at the real thing before a campaign goes out. The message is built as
// a run builds it, except that it is addressed to the test address throughout (envelope, To
// header, unsubscribe links), so that neither the recipient nor the unsubscribe handling ever
// sees a test. Nothing in the document changes, the recipient's status included.
//
// It goes through the SMTP account as a run does; every line exchanged is reported (credentials
// hidden) and finished() tells the end, with the server's reply or why it failed in outcome().
// Main thread; the event loop must turn while it works.
class TestMessageSender : public QObject, private SmtpSessionDelegate
{
    Q_OBJECT

public:
    enum class Phase { Idle, Sending, Delivered, Refused, Failed, Cancelled };
    Q_ENUM(Phase)

    // The document gives the field definitions; the settings and secrets the unsubscribe options
    // (either may be null: no unsubscribe links). The account is copied.
    TestMessageSender(const DataProvider& document, const SmtpSettings& account, SettingsFile* settings,
                      SecretStore* secrets, QObject* parent = nullptr);
    ~TestMessageSender() override;

    // Why address cannot receive a test message (the rule of the recipient's address field, then
    // what the SMTP envelope accepts), or a null string. White space around it does not count.
    static QString addressProblem(const QString& address);
    // The recipient a test goes out for: the selected one, else the first of the selected group,
    // else the first of the document; null when there is none.
    static RecipientPtr recipientFor(const DataProvider& document, const RecipientPtr& selected,
                                     const GroupPtr& selectedGroup, GroupPtr* group);

    // Builds the message and hands it to the server; returns at once. False, with nothing sent,
    // when the address or the message cannot be used: problem() says why.
    bool start(const Group& group, const Recipient& recipient, const Letter& letter, const QString& address);
    // Closes the connection; finished(false) follows with the phase Cancelled.
    void cancel();
    // Trusts exactly the certificate with this fingerprint for the account's server from the
    // next start on (the caller stores the pin for good).
    void trustCertificate(const QString& fingerprint);
    const SmtpSettings& account() const { return m_account; }

    Phase phase() const { return m_phase; }
    bool isRunning() const { return m_phase == Phase::Sending; }
    QString problem() const { return m_problem; }
    // The server's reply to the message, or why the connection failed.
    const SmtpOutcome& outcome() const { return m_outcome; }
    const QStringList& transcript() const { return m_transcript; }
    // The address the message went to, trimmed.
    QString address() const { return m_address; }

    // Seams for tests and tools: extra trusted authorities, client time-outs.
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    void setTimeout(int milliseconds);

Q_SIGNALS:
    void transcriptLine(const QString& line);
    void finished(bool delivered);

private:
    void messageDelivered(const QString& status, const SmtpOutcome& detail) override;
    void sendingFailed(const SmtpOutcome& detail) override;
    void finish(Phase phase, const SmtpOutcome& outcome);

    SmtpSettings m_account;
    OutgoingMessageBuilder m_builder;
    std::unique_ptr<SmtpSession> m_sender;
    Phase m_phase = Phase::Idle;
    QString m_problem;
    QString m_address;
    SmtpOutcome m_outcome;
    QStringList m_transcript;
};
