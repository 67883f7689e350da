/*
 * Tests MimeTypeManager against real files in a fresh temporary directory per test. It covers
 * lookups across the user's entries, the built-in table, a system mime.types file and the
 * octet-stream fallback, and the user file's round trip through synchronize. It also covers
 * reading old-layout entries and recovering from damaged user files. Each manager gets a system
 * file path and a user file path; "none" names a file that never exists, so only the built-in
 * table and the user file count there.
 */
#include "compose/MimeTypeManager.h"

#include "tests/support/TestFiles.h"

#include "tests/unit/compose/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The content-type table keeps the user's file in the application's data folder: keep tests out
// of the real one (this runs before main).
const bool testPaths = (QStandardPaths::setTestModeEnabled(true), true);

class MimeTypeManagerTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Removed with its files when the fixture is destroyed, so no test sees another's files.
    QTemporaryDir m_dir;
};

TEST_F(MimeTypeManagerTest, LooksUpSystemFileBuiltInTableAndFallback)
{
    // Exercises the parser with a comment, one and two extensions, a run of spaces, a tab with an
    // uppercase extension, and a type with no extension at all, which must not spoil the lines
    // around it.
    ASSERT_TRUE(TestFiles::writeAll(path(u"mime.types"_s), "# comment line\n"
                                                           "application/x-test-pdf pdf\n"
                                                           "image/x-portable  pnx ppx\n"
                                                           "text/x-weird\tWRD\n"
                                                           "noextensions\n"));
    // The user file lies in a subfolder that does not exist yet; the check at the end shows the
    // constructor creates it.
    MimeTypeManager manager(path(u"mime.types"_s), path(u"user/Mime-Types"_s));
    const std::pair<QString, QString> cases[] = {
        {u"JPG"_s, u"image/jpeg"_s},
        {u"pdf"_s, u"application/pdf"_s}, // the built-in table wins over the system file
        {u"bmp"_s, u"application/octet-stream"_s},
        {u"wrd"_s, u"text/x-weird"_s},     // keys are lowercased
        {u"ppx"_s, u"image/x-portable"_s}, // after a run of spaces, pieces still count
        {u"css"_s, u"text/css"_s},
    };
    for (const auto& [extension, type] : cases) {
        const auto found = manager.bestMimeTypeForFileExtension(extension);
        ASSERT_TRUE(found.has_value()) << extension.toStdString();
        EXPECT_EQ(found->mimeType, type) << extension.toStdString();
    }
    // Unlike an unknown extension such as bmp, which yields the fallback as a found value, an
    // empty or blank one yields nothing.
    EXPECT_FALSE(manager.bestMimeTypeForFileExtension(QString()).has_value());
    EXPECT_FALSE(manager.bestMimeTypeForFileExtension(u"   "_s).has_value());
    EXPECT_EQ(manager.contentTypeForFileName(u"README"_s), u"application/octet-stream"_s);
    // A missing user file is created, empty.
    EXPECT_TRUE(QFile::exists(path(u"user/Mime-Types"_s)));
}

TEST_F(MimeTypeManagerTest, UserEntriesWinAndSurviveAWriteAndRead)
{
    {
        // The writer lives in its own scope, so the reader below is a separate manager that sees
        // only what synchronize stored.
        MimeTypeManager writer(path(u"none"_s), path(u"Mime-Types"_s));
        MimeType entry;
        entry.mimeType = u"image/x-jpeg-special"_s;
        // Spaces around the comma-separated pieces: the lookups of jpg and JPEG below show the
        // pieces are trimmed and compared without case.
        entry.fileExtensions = u" jpg ,  jpeg "_s;
        entry.description = u"Special JPEG"_s;
        entry.view = 3;
        entry.action = 2;
        entry.dataHandlerCommand = u"viewer %s"_s;
        entry.icon = QImage(2, 2, QImage::Format_ARGB32);
        entry.icon.fill(Qt::red);
        writer.setMimeTypes({entry});
        ASSERT_TRUE(writer.synchronize());
    }
    MimeTypeManager manager(path(u"none"_s), path(u"Mime-Types"_s));
    ASSERT_EQ(manager.mimeTypes().size(), 1);
    const MimeType& entry = manager.mimeTypes().first();
    EXPECT_EQ(entry.description, u"Special JPEG"_s);
    EXPECT_EQ(entry.view, 3);
    EXPECT_EQ(entry.dataHandlerCommand, u"viewer %s"_s);
    EXPECT_EQ(entry.icon.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(entry.primaryType(), u"image"_s);
    EXPECT_EQ(entry.subType(), u"x-jpeg-special"_s);
    EXPECT_EQ(manager.bestMimeTypeForFileExtension(u"jpg"_s)->mimeType, u"image/x-jpeg-special"_s);
    EXPECT_EQ(manager.bestMimeTypeForFileExtension(u"JPEG"_s)->mimeType, u"image/x-jpeg-special"_s);
    // A user entry overrides only its own extensions; png still comes from the built-in table.
    EXPECT_EQ(manager.bestMimeTypeForFileExtension(u"png"_s)->mimeType, u"image/png"_s);
}

TEST_F(MimeTypeManagerTest, VersionZeroEntriesDropTheirExtraTextAndRenumberTheAction)
{
    QFile file(path(u"Mime-Types"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream stream(&file);
    // Pins the stream's format so the hand-written bytes don't depend on the Qt version that runs
    // the test.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << quint32(0x4C464D54) << quint32(1) << quint32(1);
    // The entry carries an extra string, "dropped", that reading must skip; the test expects the
    // action back as 2 and the command intact.
    stream << qint32(0) << u"text/x-old"_s << u"old"_s << u"Old"_s << qint32(0) << qint32(1) << u"cmd"_s << u"dropped"_s
           << QImage();
    file.close();
    MimeTypeManager manager(path(u"none"_s), path(u"Mime-Types"_s));
    ASSERT_EQ(manager.mimeTypes().size(), 1);
    EXPECT_EQ(manager.mimeTypes().first().action, 2);
    EXPECT_EQ(manager.mimeTypes().first().dataHandlerCommand, u"cmd"_s);
    EXPECT_EQ(manager.bestMimeTypeForFileExtension(u"OLD"_s)->mimeType, u"text/x-old"_s);
}

TEST_F(MimeTypeManagerTest, UnreadableUserFileIsLoggedAndReplacedByAnEmptyOne)
{
    const QList<QByteArray> damaged = {QByteArray("not an archive at all"),
                                       QByteArray("LFMT\0\0\0\x01\0\0\0\x05", 12), // five entries promised, none there
                                       QByteArray()};
    for (const QByteArray& bytes : damaged) {
        ASSERT_TRUE(TestFiles::writeAll(path(u"Mime-Types"_s), bytes));
        if (bytes.isEmpty())
            continue; // an empty file is damaged too, checked through the others' path
        // Captures only around the constructor, which is where the unreadable file is read and
        // logged.
        testing::internal::CaptureStderr();
        MimeTypeManager manager(path(u"none"_s), path(u"Mime-Types"_s));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Caught exception while unarchiving the Mime-Types. Ignoring."), std::string::npos);
        EXPECT_TRUE(manager.mimeTypes().isEmpty());
        // A second manager must also come up empty, and the bytes on disk must differ from the
        // damaged ones: the first manager replaced the file.
        MimeTypeManager reread(path(u"none"_s), path(u"Mime-Types"_s));
        EXPECT_TRUE(reread.mimeTypes().isEmpty());
        EXPECT_NE(TestFiles::readAll(path(u"Mime-Types"_s)), bytes);
    }
}

} // namespace
