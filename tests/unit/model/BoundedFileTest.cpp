// The one bounded reader of files: regular files only, opened without waiting, read up to a
// limit the refusal states; standard input and other streams up to the limit too.
#include "model/BoundedFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(BoundedFile, ReadsRegularFilesUpToTheLimitAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    const QString atLimit = dir.filePath(u"at-limit"_s);
    const QString overLimit = dir.filePath(u"over-limit"_s);
    const QString fifo = dir.filePath(u"fifo"_s);
    ASSERT_TRUE(TestFiles::writeAll(atLimit, QByteArray(1000, 'x')));
    ASSERT_TRUE(TestFiles::writeAll(overLimit, QByteArray(1001, 'x')));
    // A named pipe without a writer: an ordinary open would wait for one for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    using P = BoundedFile::Problem;
    const struct
    {
        QString path;
        P problem;
        QString error;
    } cases[] = {
        {atLimit, P::None, {}},
        {overLimit, P::TooLarge, u"“%1” is larger than the limit of 1000 bytes"_s.arg(overLimit)},
        {fifo, P::NotRegular, u"“%1” is not a regular file"_s.arg(fifo)},
        {u"/dev/zero"_s, P::NotRegular, u"“/dev/zero” is not a regular file"_s},
        {u"/dev/urandom"_s, P::NotRegular, u"“/dev/urandom” is not a regular file"_s},
        {dir.path(), P::NotRegular, u"Cannot read “%1”: Is a directory"_s.arg(dir.path())},
        {dir.filePath(u"missing"_s), P::CannotRead,
         u"Cannot read “%1”: No such file or directory"_s.arg(dir.filePath(u"missing"_s))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const BoundedFile::Result r = BoundedFile::read(c.path, 1000);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.bytes.size(), c.problem == P::None ? 1000 : 0);
    }
    EXPECT_EQ(BoundedFile::readHead(overLimit, 64).bytes, QByteArray(64, 'x'));
    EXPECT_EQ(BoundedFile::readHead(fifo, 64).problem, P::NotRegular);
    EXPECT_EQ(BoundedFile::limitText(qint64(256) * 1024 * 1024), u"256 MB"_s);
}

TEST(BoundedFile, AStreamIsReadUpToTheLimit)
{
    // Standard input is a stream by nature: it is read, but not past the limit.
    for (const int size : {1000, 1001}) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const QByteArray bytes(size, 'y');
        ASSERT_EQ(::write(fds[1], bytes.constData(), size_t(size)), size);
        ::close(fds[1]);
        const BoundedFile::Result r = BoundedFile::readStream(fds[0], u"standard input"_s, 1000);
        ::close(fds[0]);
        EXPECT_EQ(r.ok(), size == 1000);
        EXPECT_EQ(r.bytes.size(), size == 1000 ? 1000 : 0);
        if (size > 1000)
            EXPECT_EQ(r.error, u"“standard input” is larger than the limit of 1000 bytes"_s);
    }
}
