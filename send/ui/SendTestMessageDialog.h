#pragma once

#include "model/Group.h"
#include "model/Letter.h"
#include "model/Recipient.h"

#include <QDialog>
#include <QList>
#include <QSslCertificate>

class DataProvider;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class SettingsFile;
class SecretStore;
class TestMessageSender;
struct SmtpSettings;

// Send a Test Message: the letter merged for one recipient goes to an address the user types,
// through the SMTP account; the window shows each line of the exchange as it happens and then
// the server's answer. It stays responsive while the message is on its way, and nothing in the
// document changes. A server certificate the system does not trust can be trusted from here,
// as from Test Connection.
class SendTestMessageDialog : public QDialog
{
    Q_OBJECT

public:
    SendTestMessageDialog(const DataProvider& document, GroupPtr group, RecipientPtr recipient, LetterPtr letter,
                          const SmtpSettings& account, SettingsFile* settings, SecretStore* secrets,
                          QWidget* parent = nullptr);
    ~SendTestMessageDialog() override;

    void setAddress(const QString& address);
    QString address() const;
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    TestMessageSender* sender() const { return m_sender; }
    QString statusText() const;
    QString transcriptText() const;

public Q_SLOTS:
    // Checks the address and sends; a wrong address is reported and nothing is sent.
    void sendTest();
    // Offered when the server's certificate was not trusted: shows it and, when the user trusts
    // it, sends again with it pinned.
    void trustCertificate();

Q_SIGNALS:
    // The user trusted this certificate for the server; the owner stores the pin.
    void certificateTrusted(const QString& host, int port, const QString& fingerprint);

protected:
    // Closing while the message is on its way cancels it.
    void reject() override;

private:
    void senderFinished();

    GroupPtr m_group;
    RecipientPtr m_recipient;
    LetterPtr m_letter;
    TestMessageSender* m_sender;
    QLineEdit* m_address;
    QLabel* m_status;
    QPlainTextEdit* m_transcript;
    QPushButton* m_send;
    QPushButton* m_trust;
};
