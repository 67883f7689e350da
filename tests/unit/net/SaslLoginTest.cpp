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
    EXPECT_FALSE(SaslLogin::mechanismNamed(u"XOAUTH2"_s));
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
    EXPECT_EQ(QByteArray::fromBase64(initial->wire), QByteArray("\0j\xc3\xb6"
                                                                "e\0pa ss",
                                                                11));
    EXPECT_EQ(initial->shown, u"<credentials>"_s);
    EXPECT_FALSE(login.respond({}));
}

TEST(SaslLogin, LoginAnswersUserThenPasswordThenNothing)
{
    SaslLogin login(SaslLogin::Mechanism::Login, u"joe"_s, u"secret"_s);
    EXPECT_FALSE(login.initialResponse());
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
    const std::optional<SaslLogin::Response> response = login.respond(challenge + "  ");
    EXPECT_EQ(decoded(response), "tim b913a602c7eda7a495b4e6e7334d3890");
    EXPECT_EQ(response->shown, u"<response>"_s);
    EXPECT_FALSE(login.respond(challenge));
}
