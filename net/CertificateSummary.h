#pragma once

#include <QSslCertificate>
#include <QString>
#include <QStringList>

// What a person needs to decide whether to trust a server certificate: whom it was issued to,
// by whom, when it is valid and its SHA-256 fingerprint, in words.
struct CertificateSummary
{
    QString issuedTo;
    QString issuer;
    QString validFrom;
    QString validUntil;
    bool expired = false;
    bool notYetValid = false;
    // Upper-case hex pairs separated by colons, as certificate viewers show it.
    QString sha256;
    // Lower-case hex without separators: what a pin stores.
    QString pin;

    static CertificateSummary of(const QSslCertificate& certificate);
    // One "Label: value" line each.
    QStringList lines() const;
};
