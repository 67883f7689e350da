#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A login by a SASL mechanism (RFC 4422), as SMTP AUTH, POP3 AUTH and IMAP AUTHENTICATE run it:
// PLAIN (RFC 4616) sends its one response with the command, LOGIN answers a user name and then a
// password, CRAM-MD5 (RFC 2195) answers the server's challenge with a digest keyed by the
// password. XOAUTH2 (as Google and Microsoft define it) and OAUTHBEARER (RFC 7628) send an OAuth
// 2.0 access token in place of the password with the command; a server that refuses the token
// first sends a challenge holding a JSON status, which is answered with the empty response (or
// OAUTHBEARER's ^A) and kept so that the refusal can say why. Responses are base64, as they go on
// the wire, each with the words a transcript shows in its place: credentials and tokens are never
// shown.
class SaslLogin
{
public:
    enum class Mechanism { Plain, Login, CramMd5, XOAuth2, OAuthBearer };

    struct Response
    {
        QByteArray wire;
        QString shown;
    };

    // "PLAIN", "LOGIN", "CRAM-MD5", "XOAUTH2" or "OAUTHBEARER", in any case; nothing for another
    // name.
    static std::optional<Mechanism> mechanismNamed(const QString& name);
    // PLAIN and LOGIN carry the password, XOAUTH2 and OAUTHBEARER the access token, readable by
    // anyone on the way of an unencrypted connection.
    static bool sendsPasswordInClear(Mechanism mechanism);
    static bool isOAuth(Mechanism mechanism);
    // The token mechanism to use among those a server offers (names in any case): OAUTHBEARER,
    // the standard one, where offered, else XOAUTH2; XOAUTH2 too when the server names none of
    // them (some announce no mechanism at all, and the providers all take XOAUTH2).
    static Mechanism oauthMechanismFor(const QStringList& offered);
    // The mechanisms a server announced, from the text after "AUTH" in an EHLO line or after "SASL"
    // in a POP3 capability (upper case).
    static QStringList mechanismsIn(const QString& announcement);
    // What an OAuth failure status says (the JSON a refusing server sends), in words for the user.
    static QString describeOAuthFailure(const QByteArray& json);

    // password: the password, or the access token for XOAUTH2 and OAUTHBEARER.
    SaslLogin(Mechanism mechanism, const QString& user, const QString& password);
    // The server's host and port, which OAUTHBEARER names to the server.
    void setServer(const QString& host, quint16 port);

    Mechanism mechanism() const { return m_mechanism; }
    // The mechanism's name as a command gives it.
    QByteArray name() const;
    // What goes with the command (PLAIN's credentials), or nothing.
    std::optional<Response> initialResponse() const;
    // The answer to the server's next challenge (base64, as received); nothing when the
    // mechanism has no answer left (the client then cancels the exchange).
    std::optional<Response> respond(const QByteArray& challenge);
    // Why the server refused the token, as its challenge said (empty when it said nothing).
    QString oauthFailure() const { return m_oauthFailure; }

private:
    Mechanism m_mechanism;
    QString m_user;
    QString m_password;
    QString m_host;
    quint16 m_port = 0;
    QString m_oauthFailure;
    // Challenges answered so far.
    int m_answered = 0;
};
