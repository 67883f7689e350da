/*
 * A modal dialog that asks whether to trust a certificate the system refused. It shows the reason,
 * the subject, the issuer, the validity and the SHA-256 fingerprint, and it accepts only through
 * an explicit Trust button. The pin comes from the certificate summary while the dialog is built
 * and is kept in m_pin.
 */
#include "net/ui/CertificateTrustDialog.h"

#include "model/ui/NamedWidget.h"
#include "net/CertificateSummary.h"
#include "net/ui/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CertificateTrustDialog::CertificateTrustDialog(const QString& host, int port, const QSslCertificate& certificate,
                                               const QString& reason, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"certificateTrustDialog"_s);
    setWindowTitle(tr("Untrusted Certificate"));
    // WindowModal blocks only the parent window and its ancestors, not the whole application.
    setWindowModality(Qt::WindowModal);
    const CertificateSummary summary = CertificateSummary::of(certificate);
    // When the summary has no pin, the trust button is disabled below.
    m_pin = summary.pin;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(DialogParts::heading(this, u"preferences"_s,
                                           tr("The certificate of %1:%2 is not trusted").arg(host).arg(port)));
    auto* explanation = namedWidget(new QLabel(this), u"explanationLabel"_s, tr("Explanation"));
    explanation->setWordWrap(true);
    explanation->setText(
        tr("%1\n\nTrust this certificate only when you know that it belongs to your mail server, for example "
           "when your provider or administrator told you its fingerprint. It will be trusted for %2:%3 only, and "
           "a different certificate will be refused again.")
            .arg(reason, host)
            .arg(port));
    layout->addWidget(explanation);

    auto* form = new QFormLayout;
    QString validity = tr("%1 to %2").arg(summary.validFrom, summary.validUntil);
    // An expired certificate is marked as expired even when the not-yet-valid flag is also set.
    if (summary.expired)
        validity += tr(" (expired)");
    else if (summary.notYetValid)
        validity += tr(" (not yet valid)");
    const QList<std::tuple<QString, QString, QString>> rows{
        {u"issuedToLabel"_s, tr("Issued to:"), summary.issuedTo},
        {u"issuerLabel"_s, tr("Issued by:"), summary.issuer},
        {u"validityLabel"_s, tr("Valid:"), validity},
        {u"fingerprintLabel"_s, tr("SHA-256 fingerprint:"), summary.sha256},
    };
    for (const auto& [objectName, title, value] : rows) {
        auto* label = namedWidget(new QLabel(this), objectName, title);
        showResult(label, value);
        // Selectable, so the user can copy the fingerprint and compare it with the one their
        // provider gives.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setWordWrap(true);
        form->addRow(title, label);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    auto* cancel = namedWidget(buttons->addButton(QDialogButtonBox::Cancel), u"cancelPushButton"_s, tr("Cancel"));
    auto* trust = namedWidget(buttons->addButton(tr("&Trust This Certificate"), QDialogButtonBox::AcceptRole),
                              u"trustPushButton"_s, tr("Trust This Certificate"));
    // Trusting must be a deliberate choice: Return does not do it.
    cancel->setDefault(true);
    // Without this, Qt would make the trust button the default whenever it has focus, and Return
    // would trust the certificate.
    trust->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(trust, &QPushButton::clicked, this, &QDialog::accept);
    // A certificate without a pin can only be cancelled.
    trust->setEnabled(!m_pin.isEmpty());
    layout->addWidget(buttons);
    // The width is fixed; the height follows the laid-out content.
    resize(560, sizeHint().height());
}
