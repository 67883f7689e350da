// letterfall-cli send --check: the check before a run, on documents with one problem each, and
// the personal attachments it looks up for every recipient.
#include "cli/SendCommands.h"
#include "compose/LetterBodyBuilder.h"
#include "compose/LetterBodyCodec.h"
#include "compose/PersonalAttachments.h"
#include "model/DataProvider.h"
#include "send/SendingPreflight.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
namespace DB = DocumentBuilder;

namespace {

// One send --check scenario: a clean document, a change that spoils it, and what the check must
// report.
struct Case
{
    const char* name;
    // This receives the freshly built clean document before it is saved, and changes exactly what
    // the case is about.
    std::function<void(DataProvider&)> spoil;
    // The expected exit status of send --check: 1 when something blocks the run, 0 when there are
    // only warnings or nothing.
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
             // A disabled group's missing sender is not reported, so the check stays clean.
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
    // Each case gets its own temporary folder and document, so no change leaks into the next case.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.bxm"_s);
        DataProvider data;
        // An empty path is given; groups and letters are then set explicitly below.
        data.loadData(QString());
        GroupPtr g = DB::group(u"G"_s, u"From"_s, u"from@x.test"_s);
        g->recipients() = {DB::recipient(u"a@x.test"_s), DB::recipient(u"b@x.test"_s)};
        data.setGroups({g});
        // The expected lines name the letter by its subject, “Hello {RECIPIENTNAME}”.
        data.setLetters({DB::letter(u"Hello {RECIPIENTNAME}"_s, Letter::TypePlainText,
                                    LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME},\nsee you."_s))});
        // The change is made before saving, so the CLI sees it only through the file on disk.
        c.spoil(data);
        ASSERT_FALSE(data.saveData(path).failed());

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        CliStreams streams{outStream, errStream};
        // The command runs in-process and writes to the two string-backed streams instead of the
        // console.
        const int status = SendCommands::send().run({path, u"--check"_s}, streams);
        // QTextStream buffers its writes. Without the flushes, out and err could still be empty
        // when they are checked below.
        outStream.flush();
        errStream.flush();
        EXPECT_EQ(status, c.status) << c.name << "\n" << out.toStdString() << err.toStdString();
        const QStringList lines = out.split(u'\n');
        // Matching is by prefix. The unreadable-body line continues past the expected text.
        EXPECT_TRUE(
            std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.startsWith(c.expected); }))
            << c.name << "\n"
            << out.toStdString();
    }
}

} // namespace

namespace {

// One club recipient for writeClub, and the check line expected for it.
struct Member
{
    QString no;   // {MEMBERNO}
    bool enabled; // the recipient's
    QString line; // expected after "warning: " ("%1": the document's folder); empty: none
};

// A club document: the letter's rule "invoices/{MEMBERNO}.pdf" (relative to the document's
// folder) for recipients m<i>@x.test named "M<i>", in a group "Club"; a disabled group and a
// disabled letter with a rule of their own that must not be looked at.
QString writeClub(const QTemporaryDir& dir, const QList<Member>& members)
{
    installLetterBodies();
    DataProvider data;
    data.loadData(QString());
    // The custom field gives the {MEMBERNO} macro that both letters' rules use.
    FieldPtr memberNo = DB::customField(u"Member number"_s, u"MEMBERNO"_s);
    data.customFields().append(memberNo);
    GroupPtr club = DB::group(u"Club"_s, u"Club"_s, u"club@x.test"_s);
    // The disabled group "Old" holds one recipient with no member number. The check must skip it.
    GroupPtr old = DB::group(u"Old"_s, u"Club"_s, u"club@x.test"_s);
    old->setEnabled(false);
    old->recipients().append(DB::recipient(u"old@x.test"_s, u"Old"_s));
    for (int i = 0; i < members.size(); ++i) {
        // Recipient i (counting from 0) gets address m<i+1>@x.test and name M<i+1>. The first
        // member is m1 and M1.
        RecipientPtr r = DB::recipient(u"m%1@x.test"_s.arg(i + 1), u"M%1"_s.arg(i + 1));
        FieldValues values;
        values.insert(memberNo->uid(), members[i].no);
        r->setFields(values);
        r->setEnabled(members[i].enabled);
        club->recipients().append(r);
    }
    data.setGroups({club, old});
    const QByteArray body = LetterBodyCodec::fromPlainText(u"Dear {RECIPIENTNAME}, your invoice."_s);
    LetterPtr invoice = DB::letter(u"Invoice"_s, Letter::TypePlainText,
                                   PersonalAttachments::withPatterns(body, {u"invoices/{MEMBERNO}.pdf"_s}));
    // The disabled draft has its own rule. A drafts/ line in the output would show that disabled
    // letters were looked at.
    LetterPtr draft = DB::letter(u"Draft"_s, Letter::TypePlainText,
                                 PersonalAttachments::withPatterns(body, {u"drafts/{MEMBERNO}.pdf"_s}));
    draft->setEnabled(false);
    data.setLetters({invoice, draft});
    // The document is saved in the temporary folder, so the relative rule resolves to
    // <folder>/invoices.
    const QString path = dir.filePath(u"club.lfd"_s);
    EXPECT_FALSE(data.saveData(path).failed());
    return path;
}

std::pair<int, QStringList> check(const QString& path)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliStreams streams{outStream, errStream};
    const int status = SendCommands::send().run({path, u"--check"_s}, streams);
    outStream.flush();
    errStream.flush();
    // Warnings go to the output stream with a "warning: " prefix. Anything on the error stream
    // fails the test.
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
    // Empty lines are dropped, so the caller sees only real output lines.
    return {status, out.split(u'\n', Qt::SkipEmptyParts)};
}

TEST(SendCheckTest, ListsEveryPersonalAttachmentThatCannotGoWithThePathLookedFor)
{
    QTemporaryDir dir;
    // A folder named 3.pdf stands where the file should be. M3's file exists but cannot be read.
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"invoices/3.pdf"_s)); // a folder where the file should be
    for (const char* name : {"1.pdf", "4.pdf"}) {
        QFile file(dir.filePath(u"invoices/"_s + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    // Over the size many servers take (sparse: nothing is written).
    ASSERT_TRUE(QFile::resize(dir.filePath(u"invoices/4.pdf"_s), 11 * 1024 * 1024));
    // The members are: 1 is present; 2 has no file; 3 is a folder; 4 is too big; ../1 and sub/1
    // would leave invoices/ and are both refused; 7 is disabled.
    const QList<Member> members{
        {u"1"_s, true, {}},
        {u"2"_s, true, u"Personal attachment missing for M2 <m2@x.test>: %1/invoices/2.pdf"_s},
        {u"3"_s, true, u"Personal attachment unreadable for M3 <m3@x.test>: %1/invoices/3.pdf"_s},
        {u"4"_s, true,
         u"Personal attachment for M4 <m4@x.test> is 11.0 MB, more than the 10 MB a message may carry; it is not "
         "read, so the message goes as if it were missing: %1/invoices/4.pdf"_s},
        {u"../1"_s, true,
         u"Personal attachment refused for M5 <m5@x.test>: a value would take “invoices/{MEMBERNO}.pdf” out of its "
         "folder"_s},
        {u"sub/1"_s, true,
         u"Personal attachment refused for M6 <m6@x.test>: a value would take “invoices/{MEMBERNO}.pdf” out of its "
         "folder"_s},
        {u"7"_s, false, {}}, // a disabled recipient is not looked at
    };
    const auto [status, lines] = check(writeClub(dir, members));
    EXPECT_EQ(status, 0); // warnings: the user may send without them
    QStringList expected;
    // The expected lines are built in member order, so the check must report personal attachments
    // in recipient order.
    for (const Member& m : members)
        if (!m.line.isEmpty())
            expected.append(u"warning: "_s + m.line.arg(dir.path()));
    QStringList personal;
    // Only personal-attachment lines are compared. Any other warnings are left out.
    for (const QString& line : lines)
        if (line.contains(u"ersonal attachment"_s))
            personal.append(line);
    EXPECT_EQ(personal, expected);
}

TEST(SendCheckTest, TheStartSheetNamesTwentyPersonalAttachmentsAndSendCheckListsThemAll)
{
    QTemporaryDir dir;
    QList<Member> members;
    // There are 25 members, and no invoice files exist, so every one of them is missing.
    for (int i = 1; i <= 25; ++i)
        members.append({QString::number(i), true, {}});
    const QString path = writeClub(dir, members);

    DataProvider data;
    ASSERT_FALSE(data.loadData(path).failed());
    // The preflight is queried directly, as the start sheet uses it, rather than through the CLI.
    const SendingPreflight preflight = SendingPreflight::check(data);
    EXPECT_FALSE(preflight.blocks());
    EXPECT_EQ(preflight.missingPersonalAttachments(), 25);
    EXPECT_EQ(preflight.personalAttachmentLines().size(), 25);
    const QStringList shown = preflight.warnings();
    // The shown warnings are the named personal-attachment lines plus one summary line. 25 − 20
    // named leaves "5 more".
    ASSERT_EQ(shown.size(), SendingPreflight::NamedPersonalAttachments + 1);
    EXPECT_EQ(shown.at(19), u"Personal attachment missing for M20 <m20@x.test>: %1/invoices/20.pdf"_s.arg(dir.path()));
    EXPECT_EQ(shown.last(), u"… and 5 more personal attachment(s) like these."_s);

    // The CLI check lists all 25 lines, with no summary and no other output lines.
    const auto [status, lines] = check(path);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines.size(), 25);
    EXPECT_EQ(lines.last(),
              u"warning: Personal attachment missing for M25 <m25@x.test>: %1/invoices/25.pdf"_s.arg(dir.path()));
}

} // namespace
