#pragma once

#include <QString>

// Where a file chooser opens: the open document's folder, or the home folder while the document
// has not been saved yet, never the folder the program happened to be started from.
namespace StartFolder {

QString of(const QString& documentPath);
// The file name in that folder.
QString file(const QString& documentPath, const QString& fileName);

} // namespace StartFolder
