// Every command reads the files it is given through the bounded reader: a device or a named pipe
// without a writer is refused at once, with a message, instead of blocking or filling the memory.
#include "model/DocumentFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/unit/cli/CliRunner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

TEST(BoundedInput, CommandsRefuseDevicesAndNamedPipesWithoutWaiting)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(u"doc.lfd"_s);
    ASSERT_TRUE(DocumentFile::write(doc, DocumentBuilder::sample()).ok());
    const QString fifo = dir.filePath(u"fifo"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString newDoc = dir.filePath(u"new.lfd"_s);
    const QString group = DocumentBuilder::sample().groups.first()->name();
    const struct
    {
        QStringList arguments;
        QString input;
    } cases[] = {
        {{u"create"_s, newDoc, u"--from-json"_s, u"/dev/zero"_s}, u"/dev/zero"_s},
        {{u"create"_s, newDoc, u"--from-json"_s, fifo}, fifo},
        {{u"info"_s, u"/dev/urandom"_s}, u"/dev/urandom"_s},
        {{u"info"_s, fifo}, fifo},
        {{u"import"_s, doc, u"--group"_s, group, u"--file"_s, fifo}, fifo},
        {{u"bounces"_s, u"classify"_s, u"/dev/zero"_s}, u"/dev/zero"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun r = runCli(c.arguments);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.err.contains(u"“%1” is not a regular file"_s.arg(c.input))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(newDoc));
}
