// The shared-mime-info description of the document type: file managers must recognise the files
// the document writer makes, by name and, where a file has no .lfd name, by content, and must not
// take other files for documents. Runs in a process of its own: the MIME database reads its
// folders once, and this test points it at the description beside the system's.
#include "model/BuiltInFields.h"
#include "model/DocumentFile.h"
#include "tests/support/DocumentBuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace DocumentBuilder;

namespace {

const QString DocumentType = u"application/x-letterfall-document"_s;

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(DocumentMimeType, DocumentsAreKnownByNameAndByContent)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    ASSERT_TRUE(QDir(data.path()).mkpath(u"mime/packages"_s));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LETTERFALL_RESOURCES_DIR "/letterfall.xml"),
                            data.filePath(u"mime/packages/letterfall.xml"_s)));
    const QByteArray system = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", data.path().toUtf8() + ':' + (system.isEmpty() ? "/usr/local/share:/usr/share" : system));
    qputenv("XDG_DATA_HOME", data.filePath(u"home"_s).toUtf8());

    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    DocumentContents withGroups = sample();
    DocumentContents fieldsOnly;
    BuiltInFields::addMissing(fieldsOnly.fields);
    DocumentContents lettersFirst;
    lettersFirst.letters.append(letter(u"Hello"_s, 2, QByteArray(100000, 'x'))); // a block past 64 KiB
    BuiltInFields::addMissing(lettersFirst.fields);
    ASSERT_TRUE(DocumentFile::write(files.filePath(u"club"_s), withGroups).ok());
    ASSERT_TRUE(DocumentFile::write(files.filePath(u"fields"_s), fieldsOnly).ok());
    ASSERT_TRUE(DocumentFile::write(files.filePath(u"letters"_s), lettersFirst).ok());
    writeBytes(files.filePath(u"named.lfd"_s), {});
    writeBytes(files.filePath(u"notes"_s), "Group meeting: bring the letters and the field list.\n");
    writeBytes(files.filePath(u"numbers"_s), QByteArray("\x10\x00\x00\x00GX\x01\x02\x03", 9));
    writeBytes(files.filePath(u"picture"_s), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));

    const struct
    {
        const char* file;
        bool document;
    } cases[] = {
        {"club", true},   {"fields", true},   {"letters", true},  {"named.lfd", true},
        {"notes", false}, {"numbers", false}, {"picture", false},
    };
    const QMimeDatabase database;
    ASSERT_TRUE(database.mimeTypeForName(DocumentType).isValid()) << "the description was not read";
    for (const auto& c : cases) {
        const QString name = database.mimeTypeForFile(files.filePath(QString::fromLatin1(c.file))).name();
        EXPECT_EQ(name == DocumentType, c.document) << c.file << " is " << name.toStdString();
    }
}
