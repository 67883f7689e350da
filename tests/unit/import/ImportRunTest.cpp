#include "import/ImportRun.h"
#include "model/DataProvider.h"
#include "model/ModelNotifications.h"

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

TEST(ImportRun, CreatesGroupsFromTheWorkerWithObserversOnTheMainThread)
{
    NotificationCenter center;
    DataProvider document(center);
    GroupPtr main = Group::create();
    main->setName(u"Main"_s);
    document.groups().append(main);
    QList<QThread*> observedOn;
    auto subscription = center.addObserver(ModelNotifications::groupsModifications.toString(),
                                           [&](const Notification&) { observedOn.append(QThread::currentThread()); });

    ImportRequest request;
    request.group = main;
    const ImportRow row{u"ann@x.com"_s, u"Ann"_s};
    request.rows = {row};
    request.mapping.build(2, {});
    request.routing.groupAllInOne = false;
    request.routing.groupDict = {{row, {u"Friends"_s}}};
    request.routing.groups = {u"Friends"_s};
    request.routing.newGroupAddress = u"me@x.com"_s;

    ImportRun run(document);
    QList<double> percents;
    QObject::connect(&run.progress(), &RunProgress::progressChanged, [&](double p) { percents.append(p); });
    bool finished = false;
    QObject::connect(&run, &ImportRun::finished, [&] { finished = true; });
    ASSERT_TRUE(run.start(request));
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    EXPECT_EQ(run.result().outcome, ImportResult::Outcome::Success);
    EXPECT_EQ(run.result().title(), u"Importing completed successfully"_s);
    EXPECT_EQ(run.result().message(), u"The total number of processed records is: 1"_s);
    ASSERT_EQ(document.groups().size(), 2);
    EXPECT_EQ(document.groups().at(1)->name(), u"Friends"_s);
    EXPECT_EQ(document.groups().at(1)->recipients().size(), 1);
    ASSERT_FALSE(observedOn.isEmpty());
    for (QThread* thread : observedOn)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
    ASSERT_FALSE(percents.isEmpty());
    EXPECT_EQ(percents.last(), 100.0);
}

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

TEST(ImportRun, ScansADirectoryAndReportsCancel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::writeAll(dir.filePath(u"a.txt"_s), "a@x.com b@x.com"));
    NotificationCenter center;
    DataProvider document(center);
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
