/*
 * Turns a token endpoint's HTTP answer into an OAuthTokenReply and words its error for messages.
 * parse reads the JSON body whatever the status, so a provider's error and error_description
 * survive a 400. A reply counts as a token only with status 200, no error and a non-empty
 * access_token. Anything else without a provider error gets a local error code and description.
 */
#include "net/OAuthTokenReply.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QString OAuthTokenReply::describeError() const
{
    if (error.isEmpty())
        return {};
    // Descriptions come from the provider: one line, of a length a message can hold.
    const QString description = errorDescription.simplified().left(300);
    return description.isEmpty() ? error : error + u" ("_s + description + u')';
}

OAuthTokenReply OAuthTokenReply::parse(int httpStatus, const QByteArray& body, const QString& networkError)
{
    OAuthTokenReply reply;
    // A body that is not a JSON object yields an empty object, so every field below reads as
    // empty.
    const QJsonObject json = QJsonDocument::fromJson(body).object();
    reply.error = json.value(u"error"_s).toString();
    reply.errorDescription = json.value(u"error_description"_s).toString();
    if (reply.error.isEmpty() && httpStatus == 200) {
        reply.accessToken = json.value(u"access_token"_s).toString();
        reply.refreshToken = json.value(u"refresh_token"_s).toString();
        // Some providers send the lifetime as a string.
        const QJsonValue expires = json.value(u"expires_in"_s);
        // "3600" reads as 3600; an unreadable string or a missing value gives 0, which callers may
        // replace with a default.
        reply.expiresIn =
            std::chrono::seconds(expires.isString() ? expires.toString().toLongLong() : expires.toInteger());
        if (!reply.accessToken.isEmpty())
            return reply;
    }
    if (reply.error.isEmpty()) {
        // Status 0 means no HTTP answer arrived, so the network's reason is kept. A status such as
        // 502 with an HTML body, or a 200 without access_token, becomes unexpected_reply.
        reply.error = httpStatus == 0 ? u"network_error"_s : u"unexpected_reply"_s;
        reply.errorDescription =
            httpStatus == 0
                ? networkError
                : QCoreApplication::translate("OAuthTokenReply", "HTTP status %1 without a token").arg(httpStatus);
    }
    return reply;
}
