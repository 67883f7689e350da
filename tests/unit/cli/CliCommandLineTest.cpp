// The shared argument layer: what QCommandLineParser accepts, the errors said our way, and the
// help generated from the declarations.
#include "cli/CliCommandLine.h"
#include "cli/CliApplication.h"
#include "cli/CliOptions.h"
#include "tests/unit/cli/CliRunner.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What one parse of declaration() leaves behind: success, all printed text, and the values the
// tests check.
struct Parsed
{
    bool ok = false;
    QString err;
    QStringList positional;
    QString group;
    bool createGroups = false;
};

// DOC is required and PATH may repeat; --group takes a value, --create-groups is a flag, and
// -y/--yes has a short spelling.
CliCommandLine declaration()
{
    CliCommandLine line(u"demo"_s, u"A command for tests."_s);
    line.argument(CliOptions::Document, CliOptions::documentDescription());
    line.argument(u"PATH"_s, u"what to read"_s, CliCommandLine::Arity::Any);
    line.add({CliOptions::group(u"the group"_s), CliOptions::createGroups(u"create-groups"_s, u"create it"_s),
              QCommandLineOption({u"y"_s, u"yes"_s}, u"do not ask"_s)});
    return line;
}

Parsed parse(const QStringList& arguments)
{
    Parsed parsed;
    // Both streams write into parsed.err, so output and errors land in one string; the flush below
    // is needed because QTextStream buffers what it writes.
    QTextStream out(&parsed.err), err(&parsed.err);
    CliStreams streams{out, err};
    CliCommandLine line = declaration();
    parsed.ok = line.parse(arguments, streams);
    err.flush();
    parsed.positional = line.positional();
    // The options are rebuilt with other descriptions for the lookup; the expected values coming
    // back show that the lookup goes by the option's names.
    parsed.group = line.value(CliOptions::group({}));
    parsed.createGroups = line.isSet(CliOptions::createGroups(u"create-groups"_s, {}));
    return parsed;
}

} // namespace

TEST(CliCommandLineTest, ParsesOptionsAnywhereAndInEitherSpelling)
{
    struct Case
    {
        QStringList arguments;
        QStringList positional;
        QString group;
        bool createGroups;
    };
    // Options come before, between and after positionals; "--group=G H" is a single argument
    // holding a space, and a lone "-" is a positional argument.
    const QList<Case> cases = {
        {{u"d.lfd"_s, u"--group"_s, u"G"_s}, {u"d.lfd"_s}, u"G"_s, false},
        {{u"--group=G H"_s, u"d.lfd"_s, u"a"_s, u"--create-groups"_s, u"b"_s},
         {u"d.lfd"_s, u"a"_s, u"b"_s},
         u"G H"_s,
         true},
        // A value that looks like an option is still the value; after "--" nothing is an option.
        {{u"d.lfd"_s, u"--group"_s, u"-x"_s, u"--"_s, u"--create-groups"_s},
         {u"d.lfd"_s, u"--create-groups"_s},
         u"-x"_s,
         false},
        {{u"-"_s}, {u"-"_s}, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Parsed parsed = parse(c.arguments);
        ASSERT_TRUE(parsed.ok) << parsed.err.toStdString();
        EXPECT_EQ(parsed.positional, c.positional);
        EXPECT_EQ(parsed.group, c.group);
        EXPECT_EQ(parsed.createGroups, c.createGroups);
    }
}

TEST(CliCommandLineTest, RefusesWhatDoesNotFitWithTheUsageLine)
{
    struct Case
    {
        QStringList arguments;
        QString message;
    };
    // In "-yq" the known -y is accepted and only -q is named; a --group at the end has no value to
    // take.
    const QList<Case> cases = {
        {{}, u"letterfall-cli demo: DOC is missing\n"_s},
        {{u"d.lfd"_s, u"--bogus"_s}, u"letterfall-cli demo: unknown option “--bogus”\n"_s},
        {{u"d.lfd"_s, u"-yq"_s}, u"letterfall-cli demo: unknown option “-q”\n"_s},
        {{u"d.lfd"_s, u"--group"_s}, u"letterfall-cli demo: --group needs a value\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Parsed parsed = parse(c.arguments);
        EXPECT_FALSE(parsed.ok);
        EXPECT_TRUE(parsed.err.startsWith(c.message)) << parsed.err.toStdString();
        // Every refusal is followed by the usage line built from the declaration.
        EXPECT_TRUE(parsed.err.contains(u"\nUsage: letterfall-cli demo DOC [PATH...] [options]\n"_s))
            << parsed.err.toStdString();
    }

    // A command that declares only DOC refuses a second positional, and its usage line has no
    // [PATH...] or [options] part.
    CliCommandLine single(u"one"_s);
    single.argument(CliOptions::Document, {});
    QString err;
    QTextStream stream(&err);
    CliStreams streams{stream, stream};
    EXPECT_FALSE(single.parse({u"a.lfd"_s, u"b.lfd"_s}, streams));
    stream.flush();
    EXPECT_TRUE(err.startsWith(u"letterfall-cli one: unexpected argument “b.lfd”\nUsage: letterfall-cli one DOC\n"_s))
        << err.toStdString();
}

TEST(CliCommandLineTest, HelpIsMadeFromTheDeclarations)
{
    // Help opens with the usage line and the description, lists each option with its value name,
    // and keeps every line within 96 characters.
    const QString help = declaration().helpText();
    EXPECT_TRUE(help.startsWith(u"Usage: letterfall-cli demo DOC [PATH...] [options]\n\nA command for tests.\n"_s))
        << help.toStdString();
    EXPECT_TRUE(help.contains(u"\n  --group NAME"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"\n  -y, --yes"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"\n  -h, --help"_s)) << help.toStdString();
    for (const QString& line : help.split(u'\n'))
        EXPECT_LE(line.size(), 96) << line.toStdString();

    // Every command's --help is its declaration's, with its own usage line.
    const CliApplication application;
    // The help of each registered command must carry a usage line with its own name.
    for (const CliCommand& command : application.commands()) {
        SCOPED_TRACE(command.name.toStdString());
        EXPECT_TRUE(command.help.contains(u"Usage:"_s));
        EXPECT_TRUE(command.help.contains(u"letterfall-cli "_s + command.name));
    }
}

TEST(CliCommandLineTest, VersionIsTheProgramsOwnOption)
{
    // The version comes from the LETTERFALL_VERSION build definition and is set on the application
    // before the runs; the expected output is the program name followed by that version.
    QCoreApplication::setApplicationVersion(QStringLiteral(LETTERFALL_VERSION));
    const QString expected = u"letterfall-cli "_s + QStringLiteral(LETTERFALL_VERSION) + u'\n';
    struct Case
    {
        QStringList arguments;
        int status;
        QString out;
        QString errStart;
    };
    // -v means --version, not verbose; --version followed by anything and --verbose both exit with
    // 2, the latter refused as an unknown command.
    const Case cases[] = {
        {{u"--version"_s}, 0, expected, {}},
        {{u"-v"_s}, 0, expected, {}},
        {{u"--version"_s, u"club.lfd"_s}, 2, {}, u"letterfall-cli: --version takes no arguments."_s},
        {{u"--verbose"_s}, 2, {}, u"letterfall-cli: unknown command “--verbose”."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(run.err.startsWith(c.errStart)) << run.err.toStdString();
    }
}
