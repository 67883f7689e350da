#include "import/ImportLocationCheck.h"

#include "import/SourceLoader.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ImportLocationCheck", text);
}

} // namespace

std::optional<ImportLocationCheck::Problem> ImportLocationCheck::check(Kind kind, QString& path)
{
    if (kind == Kind::Http) {
        path = path.trimmed();
        if (path.isEmpty() || path.compare(u"http://"_s, Qt::CaseInsensitive) == 0)
            return Problem{tr("HTTP URL is not entered"), tr("You must enter a valid HTTP URL in the edit box!")};
        // https:// is read as well: the sample and the first test name the plain form.
        const bool prefixed =
            path.startsWith(u"http://"_s, Qt::CaseInsensitive) || path.startsWith(u"https://"_s, Qt::CaseInsensitive);
        if (path.size() <= 7 || !prefixed || !SourceLoader::remoteUrl(path).isValid() ||
            SourceLoader::remoteUrl(path).host().isEmpty())
            return Problem{tr("Invalid HTTP URL is entered"),
                           tr("You must enter a valid HTTP URL in the edit box!\n\nValid sample: "
                              "http://www.example.com/files/addresses.txt")};
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (kind == Kind::LocalFile && (path.isEmpty() || !info.exists() || info.isDir()))
        return Problem{tr("File does not exist"), tr("Select a file that exists in your file system!")};
    if (kind == Kind::LocalDirectory && (path.isEmpty() || !info.isDir()))
        return Problem{tr("Directory does not exist"), tr("Select a directory that exists in your file system!")};
    // Any other kind passes with no check.
    return std::nullopt;
}
