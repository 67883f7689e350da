/*
 * Tests SmtpSettingsCheck::firstProblem, which inspects a SmtpSettingsInput and returns at most
 * one ServerSettingsProblem: the first error, or a warning with button texts and a suggested
 * encryption type. Each test starts from valid(), an input that raises nothing, and changes one or
 * two fields, so a reported problem can come only from that change. Setting the boolean second
 * argument to true accepts a port and encryption mismatch but still lets the clear-text password
 * warning through, as the later tests show.
 */
#include "net/SmtpSettingsCheck.h"
#include "net/SmtpSettings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The baseline is port 25 with no encryption (tlsType 0, shown elsewhere as NONE) and a PLAIN
// login with both user and password, which passes every check.
SmtpSettingsInput valid()
{
    SmtpSettingsInput input;
    input.host = u"smtp.example.org"_s;
    input.port = u"25"_s;
    input.authType = u"PLAIN"_s;
    input.user = u"me"_s;
    input.password = u"secret"_s;
    input.tlsType = 0;
    // Confirmed for this host: the warning about the unencrypted password has a test of its own.
    input.allowPlaintextAuth = true;
    return input;
}

// One table row: a label printed on failure, a mutation applied to a fresh valid() input, and the
// field, title and message the first problem must carry.
struct Case
{
    const char* name;
    std::function<void(SmtpSettingsInput&)> change;
    ServerSettingsProblem::Field field;
    QString title;
    QString message;
};

} // namespace

TEST(SmtpSettingsCheck, reportsTheFirstErrorWithItsExactWords)
{
    using Field = ServerSettingsProblem::Field;
    const QString mandatory = u"This mandatory field can not be left empty!"_s;
    const QString mandatoryAuth =
        u"This mandatory field can not be left empty if one of the authentication mechanisms is enabled!"_s;
    // Traced: a host made of spaces and a newline counts as empty; a doubled dot makes the host
    // name invalid; a port far beyond the range of int still reports the 65535 limit rather than a
    // parse failure; a lone space as user counts as empty while PLAIN is chosen.
    const Case cases[] = {
        {"empty host", [](SmtpSettingsInput& i) { i.host = u" \n "_s; }, Field::Host, u"Error in field \"Host\""_s,
         mandatory},
        {"bad host", [](SmtpSettingsInput& i) { i.host = u"smtp..example"_s; }, Field::Host,
         u"Error in field \"Host\""_s, u"This field contains an invalid host name!"_s},
        {"empty port", [](SmtpSettingsInput& i) { i.port = u""_s; }, Field::Port, u"Error in field \"Port\""_s,
         mandatory},
        {"port too big", [](SmtpSettingsInput& i) { i.port = u"65536"_s; }, Field::Port, u"Error in field \"Port\""_s,
         u"Port number can not be more than 65535"_s},
        {"port far too big", [](SmtpSettingsInput& i) { i.port = u"99999999999999999999999"_s; }, Field::Port,
         u"Error in field \"Port\""_s, u"Port number can not be more than 65535"_s},
        {"empty user", [](SmtpSettingsInput& i) { i.user = u" "_s; }, Field::User, u"Error in field \"User\""_s,
         mandatoryAuth},
        {"LOGIN without password",
         [](SmtpSettingsInput& i) {
             i.authType = u"LOGIN"_s;
             i.password.clear();
         },
         Field::Password, u"Error in field \"Password\""_s, mandatoryAuth},
        {"host before port",
         [](SmtpSettingsInput& i) {
             // With host and port both empty, the host is reported, so the host check comes before
             // the port check.
             i.host.clear();
             i.port.clear();
         },
         Field::Host, u"Error in field \"Host\""_s, mandatory},
        {"bad fingerprint", [](SmtpSettingsInput& i) { i.trustedFingerprint = u"abc"_s; }, Field::Fingerprint,
         u"Error in field \"Fingerprint\""_s, u"This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!"_s},
    };
    // Each case starts from its own copy of valid(), so no mutation leaks into the next. Every
    // error must be a non-warning with "Ok" as its default button.
    for (const Case& c : cases) {
        SmtpSettingsInput input = valid();
        c.change(input);
        const auto problem = SmtpSettingsCheck::firstProblem(input, false);
        ASSERT_TRUE(problem.has_value()) << c.name;
        EXPECT_EQ(problem->field, c.field) << c.name;
        EXPECT_EQ(problem->title, c.title) << c.name;
        EXPECT_EQ(problem->message, c.message) << c.name;
        EXPECT_FALSE(problem->isWarning) << c.name;
        EXPECT_EQ(problem->defaultButton, u"Ok"_s) << c.name;
    }
}

TEST(SmtpSettingsCheck, acceptsWhatTheChecksAllow)
{
    // With authentication NONE, user and password may both be empty.
    SmtpSettingsInput none = valid();
    none.authType = u"NONE"_s;
    none.user.clear();
    none.password.clear();
    EXPECT_FALSE(SmtpSettingsCheck::firstProblem(none, false).has_value());

    SmtpSettingsInput portZero = valid();
    // Port 0 is accepted rather than rejected as out of range.
    portZero.port = u"0"_s;
    EXPECT_FALSE(SmtpSettingsCheck::firstProblem(portZero, false).has_value());

    SmtpSettingsInput spaced = valid();
    spaced.host = u"  smtp.example.org \n"_s;
    // 32 uppercase hex digits, a colon and 32 more make 64 digits, so both the colon separator and
    // upper case are accepted. Whitespace around the host does not count against it either.
    spaced.trustedFingerprint = QString(32, u'A') + u":"_s + QString(32, u'0');
    EXPECT_FALSE(SmtpSettingsCheck::firstProblem(spaced, false).has_value());
    // trimmed() strips the leading spaces and the trailing space and newline.
    EXPECT_EQ(SmtpSettingsCheck::trimmed(spaced.host), u"smtp.example.org"_s);
}

TEST(SmtpSettingsCheck, warnsAboutStandardPortsWithOtherEncryption)
{
    struct Warning
    {
        QString port;
        int tls;
        QString message;
        QString enable;
        QString leave;
        int suggested;
    };
    // Port 465 without SSL (none or TLS) suggests SSL, type 1; port 587 with SSL suggests TLS,
    // type 2. The "Leave" button names the encryption currently chosen.
    const Warning warnings[] = {
        {u"465"_s, 0,
         u"You selected the standard SSL port 465 for your SMTP server but did not enable SSL encryption option!"_s,
         u"Enable SSL"_s, u"Leave NONE"_s, 1},
        {u"465"_s, 2,
         u"You selected the standard SSL port 465 for your SMTP server but did not enable SSL encryption option!"_s,
         u"Enable SSL"_s, u"Leave TLS"_s, 1},
        {u"587"_s, 1,
         u"You selected the standard TLS port 587 for your SMTP server but did not enable TLS encryption option!"_s,
         u"Enable TLS"_s, u"Leave SSL"_s, 2},
    };
    for (const Warning& w : warnings) {
        SmtpSettingsInput input = valid();
        input.port = w.port;
        input.tlsType = w.tls;
        const auto problem = SmtpSettingsCheck::firstProblem(input, false);
        ASSERT_TRUE(problem.has_value());
        EXPECT_TRUE(problem->isWarning);
        EXPECT_EQ(problem->field, ServerSettingsProblem::Field::Encryption);
        EXPECT_EQ(problem->title, u"Warning for field \"Encryption\""_s);
        EXPECT_EQ(problem->message, w.message);
        EXPECT_EQ(problem->defaultButton, w.enable);
        EXPECT_EQ(problem->otherButton, w.leave);
        EXPECT_EQ(problem->cancelButton, u"Cancel"_s);
        EXPECT_EQ(problem->suggestedTlsType, w.suggested);
        // "Leave ..." chosen: the pair is accepted.
        EXPECT_FALSE(SmtpSettingsCheck::firstProblem(input, true).has_value());
        // "Enable ..." chosen: the switched encryption passes.
        input.tlsType = problem->suggestedTlsType;
        EXPECT_FALSE(SmtpSettingsCheck::firstProblem(input, false).has_value());
    }
    // Port 465 with SSL already chosen raises no warning, even when the mismatch is not confirmed.
    SmtpSettingsInput matching = valid();
    matching.port = u"465"_s;
    matching.tlsType = 1;
    EXPECT_FALSE(SmtpSettingsCheck::firstProblem(matching, false).has_value());
}

TEST(SmtpSettingsCheck, warnsBeforeAPasswordGoesUnencrypted)
{
    SmtpSettingsInput input = valid();
    // Turning off the per-host confirmation that valid() sets makes the clear-text warning
    // reachable.
    input.allowPlaintextAuth = false;
    for (const QString& mechanism : {u"PLAIN"_s, u"LOGIN"_s}) {
        input.authType = mechanism;
        // Passing true, which accepts a port mismatch, does not silence this warning.
        const auto problem = SmtpSettingsCheck::firstProblem(input, true);
        ASSERT_TRUE(problem.has_value()) << mechanism.toStdString();
        EXPECT_TRUE(problem->isWarning);
        EXPECT_EQ(problem->field, ServerSettingsProblem::Field::Authentication);
        EXPECT_EQ(problem->title, u"Warning for field \"Authentication\""_s);
        // The mechanism name and the host are placed into the message.
        EXPECT_EQ(problem->message,
                  u"With %1 and no encryption the password goes to smtp.example.org in clear text, readable by "
                  u"anyone on the way. Enable TLS, choose CRAM-MD5, or confirm that this server may receive the "
                  u"password unencrypted."_s.arg(mechanism));
        EXPECT_EQ(problem->defaultButton, u"Enable TLS"_s);
        EXPECT_EQ(problem->otherButton, u"Send Unencrypted"_s);
        EXPECT_EQ(problem->suggestedTlsType, SmtpSettings::TlsStartTls);
    }
    // Encrypted, CRAM-MD5, no authentication or confirmed: nothing to warn about.
    for (const auto& change : std::initializer_list<std::function<void(SmtpSettingsInput&)>>{
             [](SmtpSettingsInput& i) { i.tlsType = SmtpSettings::TlsStartTls; },
             [](SmtpSettingsInput& i) { i.tlsType = SmtpSettings::TlsSsl; },
             [](SmtpSettingsInput& i) { i.authType = u"CRAM-MD5"_s; },
             [](SmtpSettingsInput& i) { i.authType = u"NONE"_s; },
             [](SmtpSettingsInput& i) { i.allowPlaintextAuth = true; }}) {
        // Each change is applied to its own copy of the warning input, so each one must clear the
        // warning by itself.
        SmtpSettingsInput changed = input;
        change(changed);
        EXPECT_FALSE(SmtpSettingsCheck::firstProblem(changed, true).has_value());
    }
}
