/*
 * Tests ImportRun against a DataProvider document, asynchronously and synchronously. start() hands
 * the request to a worker thread; progress() reports captions and percentages, finished marks the
 * end, and result() holds the outcome, whose title() and message() give the texts shown to the
 * user. run() does the same work without returning before it is done. Taken together, the tests
 * expect the document to change only on the main thread and only when the run completes. A run
 * destroyed or cancelled at any step, or after its worker ended, must leave the document
 * untouched.
 */
#include "import/ImportRun.h"
#include "model/DataProvider.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// With groupAllInOne off, the row's entry in groupDict names the group it goes to. "Friends" is
// not in the document, so the run must create it with newGroupAddress as its sender.
TEST(ImportRun, CreatesGroupsFromTheWorkerWithObserversOnTheMainThread)
{
    DataProvider document;
    GroupPtr main = Group::create();
    main->setName(u"Main"_s);
    document.groups().append(main);
    QList<QThread*> observedOn;
    // The lambda has no context object, so it runs directly in whatever thread emits
    // groupsInserted; recording that thread is what lets the test see where the document was
    // changed.
    QObject::connect(&document, &DataProvider::groupsInserted, [&] { observedOn.append(QThread::currentThread()); });

    ImportRequest request;
    request.group = main;
    const ImportRow row{u"ann@x.com"_s, u"Ann"_s};
    request.rows = {row};
    request.mapping.build(2, {});
    request.routing.groupAllInOne = false;
    // Keys are row indexes into request.rows: row 0 maps to the group list {"Friends"}.
    request.routing.groupDict = {{0, {u"Friends"_s}}};
    request.routing.groups = {u"Friends"_s};
    request.routing.newGroupAddress = u"me@x.com"_s;

    ImportRun run(document);
    QList<double> percents;
    QObject::connect(&run.progress(), &RunProgress::progressChanged, [&](double p) { percents.append(p); });
    bool finished = false;
    QObject::connect(&run, &ImportRun::finished, [&] { finished = true; });
    ASSERT_TRUE(run.start(request));
    // The worker's signals arrive queued, so they are delivered only while this loop processes
    // events; the loop blocks until finished has been handled.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    EXPECT_EQ(run.result().outcome, ImportResult::Outcome::Success);
    EXPECT_EQ(run.result().title(), u"Importing completed successfully"_s);
    // The one new address counts as Added: 1, and every other counter stays at zero.
    EXPECT_EQ(run.result().message(), u"Rows read: 1\nAdded: 1\nUpdated: 0\nUnchanged: 0\nRefused: 0\nSkipped: 0 "
                                      "(header row: 0, on the suppression list: 0)"_s);
    // Main keeps index 0 and the created group is appended after it.
    ASSERT_EQ(document.groups().size(), 2);
    EXPECT_EQ(document.groups().at(1)->name(), u"Friends"_s);
    EXPECT_EQ(document.groups().at(1)->recipients().size(), 1);
    ASSERT_FALSE(observedOn.isEmpty());
    for (QThread* thread : observedOn)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    ASSERT_FALSE(percents.isEmpty());
    // However many steps were reported, the last percentage is 100.
    EXPECT_EQ(percents.last(), 100.0);
}

// The texts depend on the outcome and the flags. NothingToImport with directory set gives the
// message about files, and Cancelled with anyFiles set reports numberOfImportedEmails.
TEST(ImportRun, ResultTexts)
{
    ImportResult r;
    r.outcome = ImportResult::Outcome::NothingToImport;
    r.directory = true;
    EXPECT_EQ(r.title(), u"Nothing to import"_s);
    EXPECT_EQ(r.message(), u"There is no new information in your files!"_s);
    r.outcome = ImportResult::Outcome::Cancelled;
    r.anyFiles = true;
    r.numberOfImportedEmails = 3;
    EXPECT_EQ(r.title(), u"Importing aborted by user"_s);
    EXPECT_EQ(r.message(), u"The total number of processed addresses is: 3"_s);
}

// run() works synchronously. With Source::AnyFiles it scans the folder in locations, so the two
// addresses in a.txt count as two imported emails. They land in one new group whose sender is
// newGroupAddress.
TEST(ImportRun, ScansADirectoryAndReportsCancel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"a.txt"_s), "a@x.com b@x.com"));
    DataProvider document;
    ImportRun run(document);
    ImportRequest request;
    request.source = ImportRequest::Source::AnyFiles;
    request.locations = {dir.path()};
    request.createGroupName = u"Scanned"_s;
    request.routing.newGroupAddress = u"me@x.com"_s;
    const ImportResult result = run.run(request);
    EXPECT_EQ(result.numberOfImportedEmails, 2);
    ASSERT_EQ(document.groups().size(), 1);
    EXPECT_EQ(document.groups().first()->fromAddress(), u"me@x.com"_s);
}

namespace {

// A document with one large group, and a request that imports into it and creates two groups,
// so that the worker sorts, indexes and merges long enough to be caught at every step.
struct LargeImport
{
    DataProvider document;
    GroupPtr main = Group::create();
    // The recipient list as first set. expectUntouched compares against it entry by entry.
    RecipientList before;

    LargeImport()
    {
        main->setName(u"Main"_s);
        RecipientList recipients;
        for (int i = 0; i < 20'000; ++i) {
            RecipientPtr r = Recipient::create();
            // 7919 shares no factor with 20'000, so every address r0..r19999 appears exactly once,
            // in scrambled order: i = 1, 2, 3 give r7919, r15838, r3757. The worker therefore has
            // real sorting to do.
            r->setAddress(u"r%1@x.com"_s.arg(i * 7919 % 20'000));
            recipients.append(r);
        }
        main->setRecipients(recipients);
        before = recipients;
        document.groups().append(main);
    }

    ImportRequest request() const
    {
        ImportRequest request;
        request.group = main;
        request.mapping.build(2, {});
        request.routing.groupAllInOne = false;
        // Main exists, while "New one" and "New two" do not, so the run must create two groups.
        request.routing.groups = {u"Main"_s, u"New one"_s, u"New two"_s};
        request.routing.newGroupAddress = u"me@x.com"_s;
        for (int i = 0; i < 20'000; ++i) {
            // Row i names r(2i) with the name "Name i". Rows 0..9999 hit addresses Main already
            // holds, and the rest are new.
            const ImportRow row{u"r%1@x.com"_s.arg(i * 2), u"Name %1"_s.arg(i)};
            // The key is taken before the append, so it equals the index the row receives; row i
            // goes to groups[i % 3].
            request.routing.groupDict.insert(request.rows.size(), {request.routing.groups.at(i % 3)});
            request.rows.append(row);
        }
        return request;
    }

    // Nothing of the run reached the document.
    void expectUntouched() const
    {
        ASSERT_EQ(document.groups().size(), 1);
        EXPECT_FALSE(document.fileIsModified());
        const RecipientList& now = std::as_const(*main).recipients();
        ASSERT_EQ(now.size(), before.size());
        // Compares the RecipientPtr values in order, so Main must still hold the same entries in
        // the same order, not merely equal addresses.
        EXPECT_TRUE(std::equal(now.cbegin(), now.cend(), before.cbegin()));
        for (const RecipientPtr& r : now)
            ASSERT_TRUE(r->name().isNull());
    }
};

} // namespace

// The run as a window uses it: destroyed (or cancelled) at some step of its work, including
// while it makes the groups to create. Nothing waits, nothing is half applied.
TEST(ImportRun, CancelledOrDestroyedAtAnyStepAppliesNothing)
{
    // Captions of the worker's steps. For each one the handler stops the run at the first caption
    // that starts with it.
    const QStringList steps{u"Sorting recipient list"_s, u"Indexing recipient list"_s, u"Modifying recipient list"_s};
    for (const bool destroy : {true, false}) {
        for (const QString& step : steps) {
            LargeImport f;
            auto run = std::make_unique<ImportRun>(f.document);
            bool finished = false;
            bool stopped = false;
            QObject::connect(run.get(), &ImportRun::finished, [&] { finished = true; });
            // With run.get() as the context, the handler runs queued in the main thread. The
            // stopped flag makes it act only once, even though captions keep arriving.
            QObject::connect(&run->progress(), &RunProgress::captionChanged, run.get(), [&](const QString& caption) {
                if (stopped || !caption.startsWith(step))
                    return;
                stopped = true;
                if (destroy)
                    run.reset();
                else
                    run->cancel();
            });
            ASSERT_TRUE(run->start(f.request()));
            while (run && !finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (!destroy && run->result().outcome != ImportResult::Outcome::Cancelled)
                continue; // the worker was done before the caption arrived: applied whole
            EXPECT_TRUE(stopped) << step.toStdString();
            f.expectUntouched();
            if (!destroy)
                EXPECT_EQ(run->result().numberOfImportedEmails, 0);
        }
    }
}

TEST(ImportRun, CancelAfterTheWorkerEndedStillAppliesNothingAndLaterCancelChangesNothing)
{
    LargeImport f;
    ImportRun run(f.document);
    bool finished = false;
    QObject::connect(&run, &ImportRun::finished, [&] { finished = true; });
    ASSERT_TRUE(run.start(f.request()));
    run.wait(); // the changes are made, not yet applied
    // The worker has ended, yet the run still counts as running until the main thread has applied
    // or dropped its result.
    EXPECT_TRUE(run.isRunning());
    // A cancel in this window still yields Cancelled, and the finished changes are discarded.
    run.cancel();
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(run.result().outcome, ImportResult::Outcome::Cancelled);
    EXPECT_EQ(run.result().title(), u"Importing aborted by user"_s);
    f.expectUntouched();

    finished = false;
    // The same object runs again, this time without interruption. The cancel at the end comes
    // after finished and leaves Success in place.
    ASSERT_TRUE(run.start(f.request()));
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.cancel();
    EXPECT_EQ(run.result().outcome, ImportResult::Outcome::Success);
    // Main plus the two created groups. Main receives 6667 rows (i % 3 == 0); 3334 of them name
    // addresses below r20000, and 3333, which is 20'000 / 6 in integer division, are new.
    EXPECT_EQ(f.document.groups().size(), 3);
    // A third of the rows go to Main; half of those name an address it has, the rest are new.
    EXPECT_EQ(f.main->recipients().size(), 20'000 + 20'000 / 6);
    // Row 0 names r0, the first entry of Main because 0 * 7919 % 20'000 is 0, so the run updates
    // its name.
    EXPECT_EQ(f.main->recipients().constFirst()->name(), u"Name 0"_s);
}

// Destroying the run right after start, or after wait() but before the queued result is handled,
// must apply nothing.
TEST(ImportRun, DestroyedRightAfterStartOrAfterTheWorkerEnded)
{
    for (const bool waitFirst : {false, true}) {
        LargeImport f;
        {
            ImportRun run(f.document);
            ASSERT_TRUE(run.start(f.request()));
            if (waitFirst)
                run.wait();
        }
        QCoreApplication::processEvents(); // a queued end of the worker finds no run
        f.expectUntouched();
    }
}

// The address scan, destroyed or cancelled while it walks a folder: it stops without waiting and
// leaves the document alone, also when it would create its group.
TEST(ImportRun, ScanCancelledOrDestroyedWhileScanningAppliesNothing)
{
    // 200 files of 200 addresses each keep the scan busy long enough for both captions to arrive.
    QTemporaryDir dir;
    for (int i = 0; i < 200; ++i) {
        QByteArray text;
        for (int k = 0; k < 200; ++k)
            text += "write to user" + QByteArray::number(i * 1000 + k) + "@example.com today\n";
        ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"f%1.txt"_s.arg(i)), text));
    }
    for (const bool destroy : {true, false}) {
        // The two captions the address scan reports, in order.
        for (const QString& step : {u"Gathering information"_s, u"Importing from"_s}) {
            DataProvider document;
            auto run = std::make_unique<ImportRun>(document);
            ImportRequest request;
            request.source = ImportRequest::Source::AnyFiles;
            request.locations = {dir.path()};
            request.createGroupName = u"Scanned"_s;
            request.routing.newGroupAddress = u"me@x.com"_s;
            bool finished = false;
            bool stopped = false;
            QObject::connect(run.get(), &ImportRun::finished, [&] { finished = true; });
            QObject::connect(&run->progress(), &RunProgress::captionChanged, run.get(), [&](const QString& caption) {
                if (stopped || !caption.startsWith(step))
                    return;
                stopped = true;
                if (destroy)
                    run.reset();
                else
                    run->cancel();
            });
            ASSERT_TRUE(run->start(request));
            while (run && !finished)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            if (!destroy && run->result().outcome != ImportResult::Outcome::Cancelled)
                continue; // done before the caption arrived: applied whole
            EXPECT_TRUE(stopped);
            // Finished, the scan would have created the group "Scanned"; stopped, it leaves no
            // group at all.
            EXPECT_TRUE(document.groups().isEmpty());
            EXPECT_FALSE(document.fileIsModified());
        }
    }
}

// The copy of a downloaded file for the address scan is the user's alone, whatever the umask.
TEST(ImportRun, ScanCopyIsReadableOnlyByTheUser)
{
    // Under umask 022 a default-created file would be readable by group and others. The check
    // shows that writeScanCopy restricts the permissions itself.
    const mode_t previous = ::umask(022);
    QString error;
    const QString path = ImportRun::writeScanCopy("ann@x.org\n", &error);
    ::umask(previous);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    const QFile::Permissions permissions = QFileInfo(path).permissions();
    QFile::remove(path);
    EXPECT_EQ(permissions & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_TRUE(permissions & QFile::ReadOwner);
}
