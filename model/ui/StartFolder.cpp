/*
 * Picks a file chooser's start folder: home for an empty document path, otherwise the document's
 * absolute folder.
 */
#include "model/ui/StartFolder.h"

#include <QDir>
#include <QFileInfo>

namespace StartFolder {

QString of(const QString& documentPath)
{
    return documentPath.isEmpty() ? QDir::homePath() : QFileInfo(documentPath).absolutePath();
}

QString file(const QString& documentPath, const QString& fileName)
{
    return QDir(of(documentPath)).filePath(fileName);
}

} // namespace StartFolder
