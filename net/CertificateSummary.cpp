/*
 * Turns a TLS certificate into display fields: subject and issuer names, validity dates in the
 * user's locale, expiry flags and two forms of its fingerprint, then into four translated text
 * lines. A null certificate yields a summary with every field empty or false.
 */
#include "net/CertificateSummary.h"

#include "net/TlsPolicy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

QString nameOf(const QSslCertificate& certificate, bool issuer)
{
    // Several values of one attribute are joined with commas.
    const auto info = [&](QSslCertificate::SubjectInfo field) {
        return (issuer ? certificate.issuerInfo(field) : certificate.subjectInfo(field)).join(u", "_s);
    };
    QStringList parts;
    for (const auto field : {QSslCertificate::CommonName, QSslCertificate::Organization,
                             QSslCertificate::OrganizationalUnitName, QSslCertificate::CountryName}) {
        const QString value = info(field);
        if (!value.isEmpty())
            parts.append(value);
    }
    // Falls back to Qt's display name when none of the four attributes is set.
    return parts.isEmpty() ? (issuer ? certificate.issuerDisplayName() : certificate.subjectDisplayName())
                           : parts.join(u", "_s);
}

} // namespace

CertificateSummary CertificateSummary::of(const QSslCertificate& certificate)
{
    CertificateSummary summary;
    if (certificate.isNull())
        return summary;
    summary.issuedTo = nameOf(certificate, false);
    // DNS alternative names follow in parentheses, for example "mail.example.org
    // (mail.example.org, smtp.example.org)".
    const QStringList alternatives = certificate.subjectAlternativeNames().values(QSsl::DnsEntry);
    if (!alternatives.isEmpty())
        summary.issuedTo += u" ("_s + alternatives.join(u", "_s) + u')';
    summary.issuer = nameOf(certificate, true);
    // The flags compare the raw dates in UTC, not the formatted strings, against a single "now".
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // In the user's own date format and time zone, as the rest of the desktop shows dates.
    const QLocale locale;
    summary.validFrom = locale.toString(certificate.effectiveDate().toLocalTime(), QLocale::ShortFormat);
    summary.validUntil = locale.toString(certificate.expiryDate().toLocalTime(), QLocale::ShortFormat);
    summary.expired = certificate.expiryDate() < now;
    summary.notYetValid = certificate.effectiveDate() > now;
    // pin keeps the fingerprintOf form; sha256 is the displayFingerprint form shown in the lines.
    summary.pin = QString::fromLatin1(TlsPolicy::fingerprintOf(certificate));
    summary.sha256 = TlsPolicy::displayFingerprint(certificate);
    return summary;
}

QStringList CertificateSummary::lines() const
{
    QString validity = QCoreApplication::translate("CertificateSummary", "%1 to %2").arg(validFrom, validUntil);
    // Expired is tested first, so at most one note is appended.
    if (expired)
        validity += QCoreApplication::translate("CertificateSummary", " (expired)");
    else if (notYetValid)
        validity += QCoreApplication::translate("CertificateSummary", " (not yet valid)");
    return {QCoreApplication::translate("CertificateSummary", "Issued to: ") + issuedTo,
            QCoreApplication::translate("CertificateSummary", "Issued by: ") + issuer,
            QCoreApplication::translate("CertificateSummary", "Valid: ") + validity,
            QCoreApplication::translate("CertificateSummary", "SHA-256 fingerprint: ") + sha256};
}
