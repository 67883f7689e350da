/*
 * Runs an SMTP connection test for one set of settings and shows its phases in a status line and
 * the server's lines in a transcript. An SmtpConnectionProbe does the work. makeProbe builds it
 * with the current extra authorities and secret store and wires its signals; it runs again after a
 * certificate is trusted, so that the new probe is built from the updated settings. The first
 * showing starts the test from the event loop, and Test Again reruns it. A failure with a refused
 * certificate offers Trust Certificate, which pins the certificate in the local copy of the
 * settings, emits certificateTrusted and tests again.
 */
#include "net/ui/SmtpConnectionTestDialog.h"

#include "model/ui/NamedWidget.h"
#include "net/CertificatePins.h"
#include "net/SmtpConnectionProbe.h"
#include "net/ui/CertificateTrustDialog.h"
#include "net/ui/DialogParts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SmtpConnectionTestDialog::SmtpConnectionTestDialog(const SmtpSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setObjectName(u"smtpConnectionTestDialog"_s);
    setWindowTitle(tr("Test Connection"));
    setWindowModality(Qt::WindowModal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(
        this, u"send"_s, tr("Testing the SMTP account %1:%2").arg(m_settings.host).arg(m_settings.port)));
    m_status = DialogParts::statusLabel(this, u"statusLabel"_s, tr("Status"));
    layout->addWidget(m_status);
    m_transcript = DialogParts::transcriptView(this, tr("Server replies"));
    layout->addWidget(m_transcript, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_trust = namedWidget(buttons->addButton(tr("&Trust Certificate..."), QDialogButtonBox::ActionRole),
                          u"trustCertificatePushButton"_s, tr("Trust Certificate"));
    m_trust->hide();
    m_again = namedWidget(buttons->addButton(tr("Test &Again"), QDialogButtonBox::ActionRole), u"testAgainPushButton"_s,
                          tr("Test Again"));
    auto* close = namedWidget(buttons->addButton(QDialogButtonBox::Close), u"closePushButton"_s, tr("Close"));
    connect(m_trust, &QPushButton::clicked, this, &SmtpConnectionTestDialog::trustCertificate);
    connect(m_again, &QPushButton::clicked, this, &SmtpConnectionTestDialog::startTest);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 420);
    // A probe exists from construction, so the setters can pass values to it at once. The values
    // are also kept in members for any probe rebuilt later.
    makeProbe();
}

SmtpConnectionTestDialog::~SmtpConnectionTestDialog() = default;

void SmtpConnectionTestDialog::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_extraCa = certificates;
    m_probe->setExtraCaCertificates(certificates);
}

void SmtpConnectionTestDialog::setSecretStore(SecretStore* secrets)
{
    m_secrets = secrets;
    m_probe->setSecretStore(secrets);
}

QString SmtpConnectionTestDialog::statusText() const
{
    return m_status->text();
}

QString SmtpConnectionTestDialog::transcriptText() const
{
    return m_transcript->toPlainText();
}

void SmtpConnectionTestDialog::makeProbe()
{
    // The old probe is deleted, along with its signal connections, before a new one takes its
    // place.
    delete m_probe;
    m_probe = new SmtpConnectionProbe(m_settings, this);
    m_probe->setExtraCaCertificates(m_extraCa);
    m_probe->setSecretStore(m_secrets);
    connect(m_probe, &SmtpConnectionProbe::transcriptLine, this,
            [this](const QString& line) { m_transcript->appendPlainText(line); });
    connect(m_probe, &SmtpConnectionProbe::phaseChanged, this,
            [this](SmtpConnectionProbe::Phase phase) { showResult(m_status, m_probe->describe(phase)); });
    connect(m_probe, &SmtpConnectionProbe::finished, this, &SmtpConnectionTestDialog::probeFinished);
}

void SmtpConnectionTestDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The test starts only once, on the first showing. A zero-delay timer lets it begin after the
    // show event has been handled. A startTest call made before the first showing also suppresses
    // this start.
    if (!m_started)
        QTimer::singleShot(0, this, &SmtpConnectionTestDialog::startTest);
    m_started = true;
}

void SmtpConnectionTestDialog::startTest()
{
    m_started = true;
    // A click while a run is under way is ignored.
    if (m_probe->isRunning())
        return;
    m_trust->hide();
    m_again->setEnabled(false);
    // A blank line separates a new run's lines from the previous run's.
    if (!m_transcript->toPlainText().isEmpty())
        m_transcript->appendPlainText(QString());
    m_probe->start();
}

void SmtpConnectionTestDialog::probeFinished(bool ok)
{
    m_again->setEnabled(true);
    // Trust is offered only after a failure that left a refused certificate.
    m_trust->setVisible(!ok && !m_probe->refusedCertificate().isNull());
}

void SmtpConnectionTestDialog::trustCertificate()
{
    CertificateTrustDialog dialog(m_settings.host, m_settings.port, m_probe->refusedCertificate(),
                                  m_probe->failure().reason, this);
    // Cancelling the trust dialog changes nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The pin is stored under the host-and-port key in this dialog's own copy of the settings.
    // certificateTrusted hands host, port and pin to any listener.
    m_settings.trustedFingerprints.insert(CertificatePins::serverKey(m_settings.host, m_settings.port), dialog.pin());
    Q_EMIT certificateTrusted(m_settings.host, m_settings.port, dialog.pin());
    // A new probe is built from the updated settings, and the test starts at once.
    makeProbe();
    startTest();
}
