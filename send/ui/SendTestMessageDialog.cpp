/*
 * Sets up a window-modal form that sends one merged test message through a TestMessageSender it
 * owns and mirrors the sender's progress. sendTest() hands the group, recipient, letter and typed
 * address to the sender. While the sender runs, the Send button and address field are disabled,
 * and each transcriptLine is appended to the transcript view. When the sender emits finished(),
 * senderFinished() re-enables them and writes a status line chosen by the sender's phase. It shows
 * Trust Certificate only when the outcome carries an untrusted certificate. trustCertificate()
 * pins an accepted certificate in the sender, announces it through certificateTrusted() and sends
 * again.
 */
#include "send/ui/SendTestMessageDialog.h"

#include "model/SettingsFile.h"
#include "model/ui/ModalDialog.h"
#include "model/ui/NamedWidget.h"
#include "net/SmtpSettings.h"
#include "net/ui/CertificateTrustDialog.h"
#include "net/ui/DialogParts.h"
#include "send/TestMessageSender.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The sender is parented to this dialog, so it is deleted with it; the group, recipient and letter
// pointers are kept for every attempt.
SendTestMessageDialog::SendTestMessageDialog(const DataProvider& document, GroupPtr group, RecipientPtr recipient,
                                             LetterPtr letter, const SmtpSettings& account, SettingsFile* settings,
                                             SecretStore* secrets, QWidget* parent)
    : QDialog(parent), m_group(std::move(group)), m_recipient(std::move(recipient)), m_letter(std::move(letter)),
      m_sender(new TestMessageSender(document, account, settings, secrets, this))
{
    setObjectName(u"sendTestMessageDialog"_s);
    setWindowTitle(tr("Send a Test Message"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"send"_s, tr("Send a test message")));
    auto* explanation = namedWidget(new QLabel(this), u"explanationLabel"_s, tr("Explanation"));
    explanation->setWordWrap(true);
    explanation->setText(tr("The letter, merged for the recipient below, goes only to the address you enter, through "
                            "the SMTP account %1:%2. Nothing in the document changes.")
                             .arg(account.host)
                             .arg(account.port));
    layout->addWidget(explanation);

    auto* form = new QFormLayout;
    auto* letterLabel = namedWidget(new QLabel(m_letter->subject(), this), u"letterLabel"_s, tr("Letter"));
    form->addRow(tr("Letter:"), letterLabel);
    const QString who = m_recipient->name().isEmpty() ? m_recipient->address()
                                                      : u"%1 <%2>"_s.arg(m_recipient->name(), m_recipient->address());
    auto* recipientLabel = namedWidget(new QLabel(tr("%1 (group %2)").arg(who, m_group->name()), this),
                                       u"recipientLabel"_s, tr("Merged for"));
    form->addRow(tr("Merged for:"), recipientLabel);
    m_address = namedWidget(new QLineEdit(this), u"addressLineEdit"_s, tr("Send to"));
    // The address field accepts at most 256 characters.
    m_address->setMaxLength(256);
    m_address->setPlaceholderText(tr("you@example.org"));
    form->addRow(tr("&Send to:"), m_address);
    layout->addLayout(form);

    m_status = DialogParts::statusLabel(this, u"statusLabel"_s, tr("Status"));
    layout->addWidget(m_status);
    m_transcript = DialogParts::transcriptView(this, tr("Server replies"));
    layout->addWidget(m_transcript, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_trust = namedWidget(buttons->addButton(tr("&Trust Certificate..."), QDialogButtonBox::ActionRole),
                          u"trustCertificatePushButton"_s, tr("Trust Certificate"));
    connect(m_trust, &QPushButton::clicked, this, &SendTestMessageDialog::trustCertificate);
    auto* close = namedWidget(buttons->addButton(QDialogButtonBox::Close), u"closePushButton"_s, tr("Close"));
    m_send =
        namedWidget(buttons->addButton(tr("&Send"), QDialogButtonBox::ActionRole), u"sendPushButton"_s, tr("Send"));
    m_send->setDefault(true);
    connect(m_send, &QPushButton::clicked, this, &SendTestMessageDialog::sendTest);
    connect(close, &QPushButton::clicked, this, &SendTestMessageDialog::reject);
    layout->addWidget(buttons);
    // Only a certificate refused by the last attempt is offered for trust. Hidden after the last
    // button was added: the button box shows every button again as it lays them out.
    m_trust->hide();

    // Each line of the exchange is appended as it arrives, so the transcript grows while the
    // message is on its way.
    connect(m_sender, &TestMessageSender::transcriptLine, this,
            [this](const QString& line) { m_transcript->appendPlainText(line); });
    connect(m_sender, &TestMessageSender::finished, this, &SendTestMessageDialog::senderFinished);
    m_address->setFocus();
    resize(620, 460);
}

SendTestMessageDialog::~SendTestMessageDialog() = default;

void SendTestMessageDialog::setAddress(const QString& address)
{
    m_address->setText(address);
}

QString SendTestMessageDialog::address() const
{
    return m_address->text().trimmed();
}

void SendTestMessageDialog::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_sender->setExtraCaCertificates(certificates);
}

QString SendTestMessageDialog::statusText() const
{
    return m_status->text();
}

QString SendTestMessageDialog::transcriptText() const
{
    return m_transcript->toPlainText();
}

void SendTestMessageDialog::sendTest()
{
    // A second click while a message is already on its way is ignored.
    if (m_sender->isRunning())
        return;
    // start() returns false for an address it refuses and explains why through problem(); nothing
    // is sent in that case, and the form stays editable.
    if (!m_sender->start(*m_group, *m_recipient, *m_letter, m_address->text())) {
        m_address->selectAll();
        m_address->setFocus();
        ModalDialog::show(this, tr("Error in field \"Send to\""), m_sender->problem(), tr("Ok"), {}, {}, true);
        return;
    }
    m_send->setEnabled(false);
    m_trust->hide();
    m_address->setEnabled(false);
    // A blank line separates the transcript of this attempt from the previous one; the first
    // attempt has no leading blank line.
    if (!m_transcript->toPlainText().isEmpty())
        m_transcript->appendPlainText(QString());
    showResult(m_status, tr("Sending the test message to %1 ...").arg(m_sender->address()));
}

void SendTestMessageDialog::senderFinished()
{
    m_send->setEnabled(true);
    m_address->setEnabled(true);
    const SmtpOutcome& outcome = m_sender->outcome();
    // Delivered shows the server's accepting reply and Refused shows the described refusal. Any
    // other phase at the end is reported as a failure to send.
    switch (m_sender->phase()) {
    case TestMessageSender::Phase::Delivered:
        showResult(
            m_status,
            tr("The server accepted the test message for %1: %2").arg(m_sender->address(), outcome.reply.toString()));
        break;
    case TestMessageSender::Phase::Refused:
        showResult(m_status, tr("The server refused the test message: %1").arg(outcome.describe()));
        break;
    default:
        showResult(m_status, tr("The test message could not be sent: %1").arg(outcome.describe()));
        break;
    }
    // The trust button appears only when this attempt ended with a certificate that was not
    // trusted; a later successful attempt hides it again.
    m_trust->setVisible(!outcome.untrustedCertificate.isNull());
}

void SendTestMessageDialog::trustCertificate()
{
    // The outcome is copied, so the certificate and reason passed to the trust dialog do not
    // depend on the sender while that dialog runs.
    const SmtpOutcome outcome = m_sender->outcome();
    const SmtpSettings& account = m_sender->account();
    CertificateTrustDialog dialog(account.host, account.port, outcome.untrustedCertificate, outcome.reason, this);
    // Declining the certificate changes nothing and does not resend.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_sender->trustCertificate(dialog.pin());
    Q_EMIT certificateTrusted(account.host, account.port, dialog.pin());
    // The retry goes through sendTest(), so the address in the field is checked again before
    // sending.
    sendTest();
}

void SendTestMessageDialog::reject()
{
    // The sender is cancelled before the dialog closes, so no further transcript lines arrive for
    // a closed window.
    m_sender->cancel();
    QDialog::reject();
}
