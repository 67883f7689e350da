/*
 * Tests SaslLogin, which builds the base64 responses of a SASL login. mechanismNamed and
 * mechanismsIn read mechanism names. A SaslLogin object gives an optional initial response sent
 * with the command, then answers server challenges one by one through respond, returning nothing
 * once it has no more to say. Each response holds the wire bytes and a placeholder to show instead
 * of them, and the token mechanisms also turn a refusal challenge into oauthFailure text.
 */
#include "net/SaslLogin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray decoded(const std::optional<SaslLogin::Response>& response)
{
    return response ? QByteArray::fromBase64(response->wire) : QByteArray("<none>");
}

} // namespace

TEST(SaslLogin, MechanismsAreNamedInAnyCaseAndTheClearTextOnesKnown)
{
    EXPECT_EQ(SaslLogin::mechanismNamed(u"plain"_s), SaslLogin::Mechanism::Plain);
    EXPECT_EQ(SaslLogin::mechanismNamed(u"Login"_s), SaslLogin::Mechanism::Login);
    EXPECT_EQ(SaslLogin::mechanismNamed(u"CRAM-MD5"_s), SaslLogin::Mechanism::CramMd5);
    // Unknown names give an empty optional.
    EXPECT_FALSE(SaslLogin::mechanismNamed(u"GSSAPI"_s));
    EXPECT_FALSE(SaslLogin::mechanismNamed(u"NONE"_s));
    EXPECT_TRUE(SaslLogin::sendsPasswordInClear(SaslLogin::Mechanism::Plain));
    EXPECT_TRUE(SaslLogin::sendsPasswordInClear(SaslLogin::Mechanism::Login));
    EXPECT_FALSE(SaslLogin::sendsPasswordInClear(SaslLogin::Mechanism::CramMd5));
}

TEST(SaslLogin, PlainSendsEverythingWithTheCommandAndAnswersNoChallenge)
{
    SaslLogin login(SaslLogin::Mechanism::Plain, u"jöe"_s, u"pa ss"_s);
    EXPECT_EQ(login.name(), "PLAIN");
    const std::optional<SaslLogin::Response> initial = login.initialResponse();
    ASSERT_TRUE(initial);
    // 11 bytes: NUL, "jöe" as 4 UTF-8 bytes, NUL, then the 5-byte password with its space kept.
    EXPECT_EQ(QByteArray::fromBase64(initial->wire), QByteArray("\0j\xc3\xb6"
                                                                "e\0pa ss",
                                                                11));
    EXPECT_EQ(initial->shown, u"<credentials>"_s);
    // PLAIN sends everything up front, so any challenge gets no answer.
    EXPECT_FALSE(login.respond({}));
}

TEST(SaslLogin, LoginAnswersUserThenPasswordThenNothing)
{
    SaslLogin login(SaslLogin::Mechanism::Login, u"joe"_s, u"secret"_s);
    EXPECT_FALSE(login.initialResponse());
    // LOGIN has no initial response. The first challenge gets the user name, the second the
    // password, and a third nothing.
    const std::optional<SaslLogin::Response> user = login.respond("VXNlcm5hbWU6");
    EXPECT_EQ(decoded(user), "joe");
    EXPECT_EQ(user->shown, u"<user name>"_s);
    const std::optional<SaslLogin::Response> password = login.respond("UGFzc3dvcmQ6");
    EXPECT_EQ(decoded(password), "secret");
    EXPECT_EQ(password->shown, u"<password>"_s);
    EXPECT_FALSE(login.respond("UGFzc3dvcmQ6"));
}

TEST(SaslLogin, CramMd5AnswersTheChallengeOfRfc2195Once)
{
    SaslLogin login(SaslLogin::Mechanism::CramMd5, u"tim"_s, u"tanstaaftanstaaf"_s);
    EXPECT_FALSE(login.initialResponse());
    const QByteArray challenge = QByteArray("<1896.697170952@postoffice.reston.mci.net>").toBase64();
    // Trailing spaces after the base64 challenge are tolerated. The answer is the user name, a
    // space and a 32-digit lower-case hex digest.
    const std::optional<SaslLogin::Response> response = login.respond(challenge + "  ");
    EXPECT_EQ(decoded(response), "tim b913a602c7eda7a495b4e6e7334d3890");
    EXPECT_EQ(response->shown, u"<response>"_s);
    EXPECT_FALSE(login.respond(challenge));
}

TEST(SaslLogin, TokenMechanismsSendTheBearerTokenWithTheCommandAndShowNone)
{
    SaslLogin xoauth2(SaslLogin::Mechanism::XOAuth2, u"ann@example.org"_s, u"ya29.tok"_s);
    EXPECT_EQ(xoauth2.name(), "XOAUTH2");
    // XOAUTH2 sends user= and auth=Bearer fields, each ended by ^A, with one more ^A closing the
    // response.
    EXPECT_EQ(decoded(xoauth2.initialResponse()), "user=ann@example.org\x01"
                                                  "auth=Bearer ya29.tok\x01\x01");
    EXPECT_EQ(xoauth2.initialResponse()->shown, u"<token>"_s);

    // RFC 7628 section 4.1's example, with a user name that needs the GS2 escapes.
    SaslLogin bearer(SaslLogin::Mechanism::OAuthBearer, u"u=s,er@example.com"_s,
                     u"vF9dft4qmTc2Nvb3RlckBhbHRhdmlzdGEuY29tCg=="_s);
    bearer.setServer(u"server.example.com"_s, 143);
    // The user name's = and , become =3D and =2C in the GS2 header, and host and port come from
    // setServer.
    EXPECT_EQ(decoded(bearer.initialResponse()),
              "n,a=u=3Ds=2Cer@example.com,\x01host=server.example.com\x01port=143\x01"
              "auth=Bearer vF9dft4qmTc2Nvb3RlckBhbHRhdmlzdGEuY29tCg==\x01\x01");

    for (SaslLogin::Mechanism m : {SaslLogin::Mechanism::XOAuth2, SaslLogin::Mechanism::OAuthBearer}) {
        EXPECT_TRUE(SaslLogin::isOAuth(m));
        // Token mechanisms count as clear-text, so on an unencrypted link they need the same
        // consent as PLAIN.
        EXPECT_TRUE(SaslLogin::sendsPasswordInClear(m));
    }
    EXPECT_EQ(SaslLogin::mechanismNamed(u"oauthbearer"_s), SaslLogin::Mechanism::OAuthBearer);
}

TEST(SaslLogin, TheTokenMechanismIsChosenFromWhatTheServerOffers)
{
    const struct
    {
        QString announced;
        SaslLogin::Mechanism chosen;
    } cases[] = {
        {u"PLAIN LOGIN XOAUTH2"_s, SaslLogin::Mechanism::XOAuth2}, // Microsoft 365
        {u"LOGIN PLAIN XOAUTH2 PLAIN-CLIENTTOKEN OAUTHBEARER XOAUTH"_s, SaslLogin::Mechanism::OAuthBearer}, // Google
        {u"plain oauthbearer"_s, SaslLogin::Mechanism::OAuthBearer},
        {u""_s, SaslLogin::Mechanism::XOAuth2},
    };
    // OAUTHBEARER is chosen whenever it is offered, in any case of letters; otherwise XOAUTH2 is
    // chosen, even when nothing is announced.
    for (const auto& c : cases)
        EXPECT_EQ(SaslLogin::oauthMechanismFor(SaslLogin::mechanismsIn(c.announced)), c.chosen)
            << c.announced.toStdString();
    // mechanismsIn upper-cases the names, drops a leading = and ignores repeated spaces.
    EXPECT_EQ(SaslLogin::mechanismsIn(u"=plain  LOGIN"_s), (QStringList{u"PLAIN"_s, u"LOGIN"_s}));
}

// A refused token brings a challenge with a JSON status; it is answered with the empty response
// (XOAUTH2) or ^A (OAUTHBEARER) and the status is kept in words.
TEST(SaslLogin, TheRefusalStatusIsAnsweredOnceAndSaidInWords)
{
    const struct
    {
        SaslLogin::Mechanism mechanism;
        QByteArray json;
        QByteArray answer;
        QString saysPart;
    } cases[] = {
        {SaslLogin::Mechanism::OAuthBearer, R"({"status":"invalid_token","scope":"mail"})", "\x01",
         u"expired or was revoked"_s},
        {SaslLogin::Mechanism::XOAuth2, R"({"status":"401","schemes":"bearer"})", "", u"expired or was revoked"_s},
        {SaslLogin::Mechanism::XOAuth2, R"({"status":"400","schemes":"Bearer","scope":"https://mail.google.com/"})", "",
         u"did not accept the access token"_s},
        {SaslLogin::Mechanism::OAuthBearer, R"({"status":"insufficient_scope","scope":"https://mail.google.com/"})",
         "\x01", u"scope https://mail.google.com/"_s},
        {SaslLogin::Mechanism::OAuthBearer, "not json", "\x01", u"refused the access token"_s},
        {SaslLogin::Mechanism::OAuthBearer, R"({"status":"teapot"})", "\x01", u"(status teapot)"_s},
    };
    // The answer is empty for XOAUTH2 and ^A for OAUTHBEARER. invalid_token and 401 read as an
    // expired or revoked token, 400 as not accepted, and insufficient_scope names the scope.
    // Unparsable JSON gets a general refusal, and an unknown status is quoted.
    for (const auto& c : cases) {
        SaslLogin login(c.mechanism, u"ann"_s, u"token"_s);
        const std::optional<SaslLogin::Response> answer = login.respond(c.json.toBase64());
        ASSERT_TRUE(answer);
        EXPECT_EQ(QByteArray::fromBase64(answer->wire), c.answer);
        EXPECT_TRUE(login.oauthFailure().contains(c.saysPart)) << login.oauthFailure().toStdString();
        // A second refusal challenge gets no answer.
        EXPECT_FALSE(login.respond(c.json.toBase64()));
    }
}
