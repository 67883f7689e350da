// Feeds arbitrary text to the mail merge: the first part is a letter (plain text and HTML), the
// second a macro, the rest the value it takes. The merge must end and never read outside the
// texts.
#include "compose/MailMerge.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = input.split(QChar(u'\x1f'));
    if (parts.size() < 3 || parts.at(1).isEmpty())
        return 0;
    const QString macro = QStringLiteral("{") + parts.at(1) + QStringLiteral("}");
    const QString& value = parts.at(2);
    QString text = parts.at(0);
    MailMerge::replaceMacro(text, macro, value);
    QString html = parts.at(0);
    MailMerge::replaceMacroInHtml(html, macro, value);
    return text.size() + html.size() < 0 ? 1 : 0;
}
