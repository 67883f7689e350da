#include "model/SharedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString Subfolder = u"share/letterfall/"_s;

bool isFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace

QString SharedFiles::installedFolder(const QString& name)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../"_s + Subfolder + name);
}

QString SharedFiles::folder(const QString& name)
{
    const QString installed = installedFolder(name);
    if (isFolder(installed))
        return installed;
#ifdef LETTERFALL_BUILD_DIR
    // Only a program that runs from inside the build folder may use the build's copy; an installed
    // one that lacks its files must not pick up a stale build on the same machine.
    const QString build = QDir::cleanPath(QStringLiteral(LETTERFALL_BUILD_DIR));
    const QString program = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (program == build || program.startsWith(build + u'/')) {
        const QString copy = build + u'/' + Subfolder + name;
        if (isFolder(copy))
            return copy;
    }
#endif
    return {};
}
