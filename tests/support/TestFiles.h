#pragma once

#include <QByteArray>
#include <QString>

// Helpers for tests that work with files.
namespace TestFiles {

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);
// The shared corpus of real-world files, or an empty string when it is not beside the checkout.
QString corpusDir();

} // namespace TestFiles
