// letterfall-cli send --check: the check before a run, on documents with one problem each.
#include "cli/SendCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "model/DataProvider.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

struct Case
{
    const char* name;
    std::function<void(DataProvider&)> spoil;
    int status;
    QString expected; // a line of the output
};

TEST(SendCheckTest, ListsWhatBlocksAndWhatToLookAt)
{
    installLetterBodies();
    const QList<Case> cases{
        {"clean", [](DataProvider&) {}, 0, u"Nothing found that would stop the run."_s},
        {"group without sender", [](DataProvider& d) { d.groups().first()->setFromAddress({}); }, 1,
         u"blocks the run: The group “G” has no sender address."_s},
        {"invalid sender", [](DataProvider& d) { d.groups().first()->setFromAddress(u"from @x.test"_s); }, 1,
         u"blocks the run: The sender address “from @x.test” of the group “G” is not a valid e-mail address."_s},
        {"disabled group is not looked at",
         [](DataProvider& d) {
             d.groups().first()->setFromAddress({});
             d.groups().first()->setEnabled(false);
         },
         0, u"Nothing found that would stop the run."_s},
        {"refused recipient",
         [](DataProvider& d) { d.groups().first()->recipients().first()->setAddress(u"jo hn@x.test"_s); }, 0,
         u"warning: 1 recipient(s) have an address the server would refuse: “jo hn@x.test”."_s},
        {"empty subject", [](DataProvider& d) { d.letters().first()->setSubject({}); }, 0,
         u"warning: A letter has an empty subject."_s},
        {"no text", [](DataProvider& d) { d.letters().first()->setBody({}); }, 0,
         u"warning: The letter “Hello {RECIPIENTNAME}” has no text."_s},
        {"unreadable body", [](DataProvider& d) { d.letters().first()->setBody("X-Letterfall-Body: 99\r\n\r\n?"); }, 1,
         u"blocks the run: The body of the letter “Hello {RECIPIENTNAME}” cannot be read"_s},
        {"unknown macro", [](DataProvider& d) { d.letters().first()->setSubject(u"Hello {NICKNAME}"_s); }, 0,
         u"warning: The letter “Hello {NICKNAME}” uses macros that match no field and go out as typed: {NICKNAME}"_s},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.bxm"_s);
        DataProvider data;
        data.loadData(QString());
        GroupPtr g = DB::group(u"G"_s, u"From"_s, u"from@x.test"_s);
        g->recipients() = {DB::recipient(u"a@x.test"_s), DB::recipient(u"b@x.test"_s)};
        data.setGroups({g});
        data.setLetters({DB::letter(u"Hello {RECIPIENTNAME}"_s, Letter::TypePlainText,
                                    LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME},\nsee you."_s))});
        c.spoil(data);
        ASSERT_FALSE(data.saveData(path).failed());

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        CliStreams streams{outStream, errStream};
        const int status = SendCommands::send().run({path, u"--check"_s}, streams);
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(status, c.status) << c.name << "\n" << out.toStdString() << err.toStdString();
        const QStringList lines = out.split(u'\n');
        EXPECT_TRUE(
            std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.startsWith(c.expected); }))
            << c.name << "\n"
            << out.toStdString();
    }
}

} // namespace
