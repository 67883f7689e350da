/*
 * Builds a readable summary of one certificate: the subject and issuer names, the DNS alternative
 * names, the validity dates in UTC ISO form with expired and not-yet-valid flags, and the
 * TlsPolicy fingerprint regrouped into colon-separated pairs. lines() turns that summary into four
 * labelled lines. A null certificate yields a default summary.
 */
#include "send/CertificateSummary.h"

#include "net/TlsPolicy.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// Joins common name, organization, unit and country, skipping empty ones; a field with several
// values is joined with ", " first. The display name is used only when all four are empty.
QString nameOf(const QSslCertificate& certificate, bool issuer)
{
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
    const QStringList alternatives = certificate.subjectAlternativeNames().values(QSsl::DnsEntry);
    if (!alternatives.isEmpty())
        summary.issuedTo += u" ("_s + alternatives.join(u", "_s) + u')';
    summary.issuer = nameOf(certificate, true);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    summary.validFrom = certificate.effectiveDate().toUTC().toString(Qt::ISODate);
    summary.validUntil = certificate.expiryDate().toUTC().toString(Qt::ISODate);
    // QDateTime compares instants, so a local expiry time compares correctly against the UTC now.
    summary.expired = certificate.expiryDate() < now;
    summary.notYetValid = certificate.effectiveDate() > now;
    summary.pin = QString::fromLatin1(TlsPolicy::fingerprintOf(certificate));
    QStringList pairs;
    // Takes the pin two characters at a time, so "ab12cd" gives "AB:12:CD"; a last lone character
    // is not included.
    for (qsizetype i = 0; i + 1 < summary.pin.size(); i += 2)
        pairs.append(summary.pin.mid(i, 2).toUpper());
    summary.sha256 = pairs.join(u':');
    return summary;
}

QStringList CertificateSummary::lines() const
{
    QString validity = u"%1 to %2"_s.arg(validFrom, validUntil);
    // Expiry is checked first, so a certificate can show only one of the two notes.
    if (expired)
        validity += u" (expired)"_s;
    else if (notYetValid)
        validity += u" (not yet valid)"_s;
    return {u"Issued to: "_s + issuedTo, u"Issued by: "_s + issuer, u"Valid: "_s + validity,
            u"SHA-256 fingerprint: "_s + sha256};
}
