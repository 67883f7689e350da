/*
 * Whole-file reads and writes for tests, plus the corpus directory named by LETTERFALL_CORPUS;
 * readAll returns an empty array when opening fails, and writeAll succeeds only if every byte was
 * written.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

QByteArray TestFiles::readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TestFiles::writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QString TestFiles::corpusDir()
{
    const QString dir = qEnvironmentVariable("LETTERFALL_CORPUS");
    if (!dir.isEmpty() && QDir(dir).exists())
        return QDir(dir).canonicalPath();
    return {};
}
