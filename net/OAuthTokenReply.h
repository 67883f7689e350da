#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// What a token endpoint answered (RFC 6749 section 5): the tokens and the access token's
// lifetime, or the error with its description. A refresh token the provider revoked or let
// expire is "invalid_grant": only a new sign-in helps then.
struct OAuthTokenReply
{
    QString accessToken;
    QString refreshToken;
    std::chrono::seconds expiresIn{0};
    QString error;
    QString errorDescription;

    bool ok() const { return error.isEmpty() && !accessToken.isEmpty(); }
    bool grantRefused() const { return error == u"invalid_grant"; }
    // The error in words: its description where the provider gave one.
    QString describeError() const;

    // httpStatus 0: no HTTP answer (networkError says why).
    static OAuthTokenReply parse(int httpStatus, const QByteArray& body, const QString& networkError);
};
