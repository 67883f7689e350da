/*
 * Builds the client side of SASL exchanges. Static helpers pick a mechanism from announced names
 * and put an OAuth refusal into words. An instance made with the user and the secret gives the
 * response sent with the command and then answers each challenge in turn. respond counts the
 * challenges in m_answered, so one instance serves one exchange. setServer must come before
 * initialResponse for OAUTHBEARER to name the host and port.
 */
#include "net/SaslLogin.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

std::optional<SaslLogin::Mechanism> SaslLogin::mechanismNamed(const QString& name)
{
    // The name is compared after upper-casing, so "cram-md5" and "Cram-MD5" both give CramMd5. An
    // empty or unknown name gives nullopt.
    const QString upper = name.toUpper();
    if (upper == u"PLAIN")
        return Mechanism::Plain;
    if (upper == u"LOGIN")
        return Mechanism::Login;
    if (upper == u"CRAM-MD5")
        return Mechanism::CramMd5;
    if (upper == u"XOAUTH2")
        return Mechanism::XOAuth2;
    if (upper == u"OAUTHBEARER")
        return Mechanism::OAuthBearer;
    return std::nullopt;
}

bool SaslLogin::sendsPasswordInClear(Mechanism mechanism)
{
    // Only CRAM-MD5 keeps the secret off the wire. The token mechanisms count as clear too, since
    // the bearer token itself is sent.
    return mechanism != Mechanism::CramMd5;
}

bool SaslLogin::isOAuth(Mechanism mechanism)
{
    return mechanism == Mechanism::XOAuth2 || mechanism == Mechanism::OAuthBearer;
}

SaslLogin::Mechanism SaslLogin::oauthMechanismFor(const QStringList& offered)
{
    // An OAUTHBEARER entry wins wherever it stands in the list. An empty list falls through to
    // XOAUTH2.
    for (const QString& name : offered) {
        if (name.compare(u"OAUTHBEARER"_s, Qt::CaseInsensitive) == 0)
            return Mechanism::OAuthBearer;
    }
    return Mechanism::XOAuth2;
}

QStringList SaslLogin::mechanismsIn(const QString& announcement)
{
    // The text is split on runs of white space and '=' with empty parts skipped, so "=plain login"
    // gives PLAIN and LOGIN.
    static const QRegularExpression separators(u"[\\s=]+"_s);
    return announcement.toUpper().split(separators, Qt::SkipEmptyParts);
}

QString SaslLogin::describeOAuthFailure(const QByteArray& json)
{
    // JSON that is invalid or not an object gives an empty object, so code is empty and the
    // generic refusal is returned.
    const QJsonObject status = QJsonDocument::fromJson(json).object();
    const QString code = status.value(u"status"_s).toString();
    const QString scope = status.value(u"scope"_s).toString();
    // Both the OAuth error names and their HTTP numbers are accepted, but only as JSON strings.
    // toString gives an empty text for any other JSON type.
    if (code == u"invalid_token" || code == u"401")
        return QCoreApplication::translate("SaslLogin", "the access token was refused: it has expired or was revoked");
    // A scope named by the server goes into the message, so the user knows which scope to sign in
    // with.
    if (code == u"insufficient_scope" || code == u"403")
        return scope.isEmpty()
                   ? QCoreApplication::translate("SaslLogin", "the access token does not allow access to mail")
                   : QCoreApplication::translate("SaslLogin",
                                                 "the access token does not allow access to mail (it needs the scope "
                                                 "%1): sign in again with that scope")
                         .arg(scope);
    if (code == u"invalid_request" || code == u"400")
        return QCoreApplication::translate("SaslLogin",
                                           "the server did not accept the access token or the user name with it");
    if (code.isEmpty())
        return QCoreApplication::translate("SaslLogin", "the server refused the access token");
    // Any other status is shown as received, in parentheses.
    return QCoreApplication::translate("SaslLogin", "the server refused the access token (status %1)").arg(code);
}

// For XOAUTH2 and OAUTHBEARER, password holds the access token. m_host stays empty until setServer
// is called.
SaslLogin::SaslLogin(Mechanism mechanism, const QString& user, const QString& password)
    : m_mechanism(mechanism), m_user(user), m_password(password)
{
}

void SaslLogin::setServer(const QString& host, quint16 port)
{
    m_host = host;
    m_port = port;
}

QByteArray SaslLogin::name() const
{
    switch (m_mechanism) {
    case Mechanism::Plain:
        return "PLAIN";
    case Mechanism::Login:
        return "LOGIN";
    case Mechanism::CramMd5:
        return "CRAM-MD5";
    case Mechanism::XOAuth2:
        return "XOAUTH2";
    case Mechanism::OAuthBearer:
        return "OAUTHBEARER";
    }
    // This is reached only for a value outside the enum, which gives an empty name.
    return {};
}

std::optional<SaslLogin::Response> SaslLogin::initialResponse() const
{
    // The bearer part is built for every mechanism but used only by the two token ones. It is
    // "auth=Bearer <token>" ending in ^A, and each message adds another ^A after it to close the
    // list.
    const QByteArray bearer = "auth=Bearer " + m_password.toUtf8() + '\x01';
    switch (m_mechanism) {
    case Mechanism::Plain: {
        // No authorisation identity: the server takes the user's own.
        const QByteArray credentials =
            QByteArray(1, '\0') + m_user.toUtf8() + QByteArray(1, '\0') + m_password.toUtf8();
        // The credentials are NUL, user, NUL, password. For example, user "a" and password "b"
        // give the bytes \0a\0b, which are "AGEAYg==" in base64.
        return Response{credentials.toBase64(), u"<credentials>"_s};
    }
    case Mechanism::XOAuth2:
        // The wire bytes are user=<name>^Aauth=Bearer <token>^A^A. The transcript shows only
        // "<token>".
        return Response{("user=" + m_user.toUtf8() + '\x01' + bearer + '\x01').toBase64(), u"<token>"_s};
    case Mechanism::OAuthBearer: {
        // The GS2 header names the user; "," and "=" in the name are escaped (RFC 5801).
        QByteArray name = m_user.toUtf8();
        // '=' is escaped first so that the '=' of "=2C" is not escaped again. For example, "a,b"
        // becomes "a=2Cb".
        name.replace("=", "=3D").replace(",", "=2C");
        // "n" asks for no channel binding, and "a=" carries the escaped user name. The GS2 header
        // ends at the comma and is followed by ^A.
        QByteArray message = "n,a=" + name + ",\x01";
        // Without setServer, the host and port fields are left out. With host "mx" and port 587,
        // "host=mx^Aport=587^A" is added.
        if (!m_host.isEmpty())
            message += "host=" + m_host.toUtf8() + "\x01port=" + QByteArray::number(m_port) + '\x01';
        return Response{(message + bearer + '\x01').toBase64(), u"<token>"_s};
    }
    case Mechanism::Login:
    case Mechanism::CramMd5:
        break;
    }
    // LOGIN and CRAM-MD5 send nothing with the command. They answer the server's challenges
    // instead.
    return std::nullopt;
}

std::optional<SaslLogin::Response> SaslLogin::respond(const QByteArray& challenge)
{
    // m_answered is post-incremented, so the first challenge is step 0.
    const int step = m_answered++;
    switch (m_mechanism) {
    case Mechanism::Plain:
        // PLAIN sent everything with the command, so any challenge gets no answer.
        return std::nullopt;
    case Mechanism::Login:
        // What LOGIN's challenge says is ignored. The first answer is the user name, the second
        // the password, and a third challenge gets nothing.
        if (step == 0)
            return Response{m_user.toUtf8().toBase64(), u"<user name>"_s};
        if (step == 1)
            return Response{m_password.toUtf8().toBase64(), u"<password>"_s};
        return std::nullopt;
    case Mechanism::CramMd5: {
        if (step > 0)
            return std::nullopt;
        // Surrounding white space, such as a trailing line break, is dropped before the base64 is
        // decoded.
        const QByteArray decoded = QByteArray::fromBase64(challenge.trimmed());
        // The digest is HMAC-MD5 of the decoded challenge keyed by the password, in lower-case
        // hex. The response is "user digest" in base64.
        const QByteArray digest =
            QMessageAuthenticationCode::hash(decoded, m_password.toUtf8(), QCryptographicHash::Md5).toHex();
        return Response{(m_user.toUtf8() + ' ' + digest).toBase64(), u"<response>"_s};
    }
    case Mechanism::XOAuth2:
    case Mechanism::OAuthBearer:
        // The token went with the command: a challenge now is the server's refusal with its
        // status. The exchange ends with the empty response (XOAUTH2) or ^A (RFC 7628 3.2.3),
        // after which the server sends its failure reply.
        if (step > 0)
            return std::nullopt;
        // Only the first challenge is read as the JSON status, and its wording is kept for
        // oauthFailure.
        m_oauthFailure = describeOAuthFailure(QByteArray::fromBase64(challenge.trimmed()));
        // OAUTHBEARER answers with a single ^A ("AQ==" in base64) and XOAUTH2 with an empty
        // response. Neither has words for the transcript.
        if (m_mechanism == Mechanism::OAuthBearer)
            return Response{QByteArray("\x01").toBase64(), {}};
        return Response{QByteArray(), {}};
    }
    return std::nullopt;
}
