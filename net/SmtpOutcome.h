#pragma once

#include "net/SmtpReply.h"

#include <QSslCertificate>
#include <QString>

// Why a message was refused or a connection failed: the server's last reply (when there was
// one), a sentence for the user naming what went wrong, and, when the connection failed because
// the server's certificate is not trusted, that certificate, so that a front end can offer to
// trust it for this server.
struct SmtpOutcome
{
    SmtpOutcome() = default;
    SmtpOutcome(SmtpReply reply, QString reason, QSslCertificate untrustedCertificate = QSslCertificate())
        : reply(std::move(reply)), reason(std::move(reason)), untrustedCertificate(std::move(untrustedCertificate))
    {
    }

    SmtpReply reply;
    QString reason;
    QSslCertificate untrustedCertificate;
    // The server refused an OAuth 2.0 access token (expired or revoked): a fresh one may pass.
    bool tokenRefused = false;
    // No access token can be had without a new sign-in (none stored, or the provider refused the
    // refresh token): the run stops with the "Sign in again" message.
    bool signInNeeded = false;

    // The reason followed by the server's reply, for logs and summaries.
    QString describe() const;

    // True when another connection to the same server would fail the same way: the login was
    // refused (530, 534, 535, 538) or the certificate is not trusted. Trying again only repeats
    // the refusal, and repeated failed logins can get the account locked.
    bool failsEveryConnection() const;
};
