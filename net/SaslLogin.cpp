#include "net/SaslLogin.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

std::optional<SaslLogin::Mechanism> SaslLogin::mechanismNamed(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == u"PLAIN")
        return Mechanism::Plain;
    if (upper == u"LOGIN")
        return Mechanism::Login;
    if (upper == u"CRAM-MD5")
        return Mechanism::CramMd5;
    return std::nullopt;
}

bool SaslLogin::sendsPasswordInClear(Mechanism mechanism)
{
    return mechanism == Mechanism::Plain || mechanism == Mechanism::Login;
}

SaslLogin::SaslLogin(Mechanism mechanism, const QString& user, const QString& password)
    : m_mechanism(mechanism), m_user(user), m_password(password)
{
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
    }
    return {};
}

std::optional<SaslLogin::Response> SaslLogin::initialResponse() const
{
    if (m_mechanism != Mechanism::Plain)
        return std::nullopt;
    // No authorisation identity: the server takes the user's own.
    const QByteArray credentials = QByteArray(1, '\0') + m_user.toUtf8() + QByteArray(1, '\0') + m_password.toUtf8();
    return Response{credentials.toBase64(), u"<credentials>"_s};
}

std::optional<SaslLogin::Response> SaslLogin::respond(const QByteArray& challenge)
{
    const int step = m_answered++;
    switch (m_mechanism) {
    case Mechanism::Plain:
        return std::nullopt;
    case Mechanism::Login:
        if (step == 0)
            return Response{m_user.toUtf8().toBase64(), u"<user name>"_s};
        if (step == 1)
            return Response{m_password.toUtf8().toBase64(), u"<password>"_s};
        return std::nullopt;
    case Mechanism::CramMd5: {
        if (step > 0)
            return std::nullopt;
        const QByteArray decoded = QByteArray::fromBase64(challenge.trimmed());
        const QByteArray digest =
            QMessageAuthenticationCode::hash(decoded, m_password.toUtf8(), QCryptographicHash::Md5).toHex();
        return Response{(m_user.toUtf8() + ' ' + digest).toBase64(), u"<response>"_s};
    }
    }
    return std::nullopt;
}
