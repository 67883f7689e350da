#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A login by a SASL mechanism (RFC 4422), as SMTP AUTH and IMAP AUTHENTICATE run it: PLAIN
// (RFC 4616) sends its one response with the command, LOGIN answers a user name and then a
// password, CRAM-MD5 (RFC 2195) answers the server's challenge with a digest keyed by the
// password. Responses are base64, as they go on the wire, each with the words a transcript shows
// in its place: credentials are never shown.
class SaslLogin
{
public:
    enum class Mechanism { Plain, Login, CramMd5 };

    struct Response
    {
        QByteArray wire;
        QString shown;
    };

    // "PLAIN", "LOGIN" or "CRAM-MD5", in any case; nothing for another name.
    static std::optional<Mechanism> mechanismNamed(const QString& name);
    // PLAIN and LOGIN carry the password readable by anyone on the way of an unencrypted
    // connection.
    static bool sendsPasswordInClear(Mechanism mechanism);

    SaslLogin(Mechanism mechanism, const QString& user, const QString& password);

    // The mechanism's name as a command gives it.
    QByteArray name() const;
    // What goes with the command (PLAIN's credentials), or nothing.
    std::optional<Response> initialResponse() const;
    // The answer to the server's next challenge (base64, as received); nothing when the
    // mechanism has no answer left (the client then cancels the exchange).
    std::optional<Response> respond(const QByteArray& challenge);

private:
    Mechanism m_mechanism;
    QString m_user;
    QString m_password;
    // Challenges answered so far.
    int m_answered = 0;
};
