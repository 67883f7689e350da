// The manual page and completion made from help texts: what is read from a help text, and that
// help text cannot turn into roff requests.
#include "cli/CliReference.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Laid out as CliCommandLine lays out help, including a value name that the description follows
// after a single space (a long option in a capped name column).
const QString DemoHelp = u"Usage: letterfall-cli demo DOC --from-json FILE|- [--mode fast|slow]\n"
                         "\n"
                         "Reads DOC.\n"
                         "\n"
                         ".so /etc/passwd and \\fBbold\\fR stay text\n"
                         "\n"
                         "Arguments:\n"
                         "  DOC  the document\n"
                         "\n"
                         "Options:\n"
                         "  --from-json FILE|-          the JSON to read\n"
                         "  --subscribe-keywords TEXT keywords of subscribe requests, separated by\n"
                         "                            \";\"\n"
                         "  --mode fast|slow            how to go\n"
                         "  -y, --yes                   do not ask\n"
                         "\n"
                         "Usage: letterfall-cli demo sub\n"
                         "\n"
                         "Options:\n"
                         "  -h, --help  show this help\n"_s;

} // namespace

TEST(CliReferenceTest, UsagesAndOptionsAreReadFromTheHelp)
{
    const QList<CliReference::Usage> usages = CliReference::usages(DemoHelp);
    ASSERT_EQ(usages.size(), 2);
    EXPECT_EQ(usages[0].command, u"demo"_s);
    EXPECT_TRUE(usages[0].subcommand.isEmpty());
    EXPECT_EQ(usages[1].subcommand, u"sub"_s);
    const QList<QPair<QStringList, QString>> expected = {
        {{u"--from-json"_s}, u"FILE|-"_s},
        {{u"--subscribe-keywords"_s}, u"TEXT"_s},
        {{u"--mode"_s}, u"fast|slow"_s},
        {{u"-y"_s, u"--yes"_s}, {}},
    };
    ASSERT_EQ(usages[0].options.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(usages[0].options[i].names, expected[i].first);
        EXPECT_EQ(usages[0].options[i].valueName, expected[i].second);
    }
}

TEST(CliReferenceTest, ManPageAndCompletionFromTheHelp)
{
    const CliReference reference({CliCommand{u"demo"_s, u"a demo"_s, DemoHelp, {}}});
    const QString man = reference.manPage(u"1.2.3"_s);
    EXPECT_TRUE(man.contains(u"\"Letterfall 1.2.3\""_s));
    // Help text that looks like roff stays text: a leading dot is guarded, backslashes printed.
    EXPECT_TRUE(man.contains(u"\n\\&.so /etc/passwd and \\efBbold\\efR stay text"_s)) << man.toStdString();
    for (const QString& line : man.split(u'\n'))
        EXPECT_FALSE(line.startsWith(u".so"_s));
    EXPECT_TRUE(man.contains(u".TP\n\\fB\\-\\-subscribe\\-keywords\\fR \\fITEXT\\fR\nkeywords of subscribe requests, "
                             "separated by \";\"\n"_s))
        << man.toStdString();

    const QString completion = reference.bashCompletion();
    EXPECT_TRUE(completion.contains(u"\"demo --mode\") COMPREPLY=($(compgen -W \"fast slow\""_s));
    EXPECT_TRUE(completion.contains(u"\"demo --from-json\") COMPREPLY=($(compgen -f"_s));
    EXPECT_TRUE(completion.contains(u"demo) subcommands=\"sub\""_s));
}
