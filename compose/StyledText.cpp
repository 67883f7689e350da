#include "compose/StyledText.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace StyledText {

namespace {

// A plain document glyph standing in for a file shown as an icon.
QImage genericFileIcon()
{
    QImage icon(32, 40, QImage::Format_ARGB32);
    icon.fill(Qt::white);
    for (int x = 0; x < icon.width(); ++x) {
        icon.setPixel(x, 0, qRgb(96, 96, 96));
        icon.setPixel(x, icon.height() - 1, qRgb(96, 96, 96));
    }
    for (int y = 0; y < icon.height(); ++y) {
        icon.setPixel(0, y, qRgb(96, 96, 96));
        icon.setPixel(icon.width() - 1, y, qRgb(96, 96, 96));
    }
    return icon;
}

} // namespace

void attachFileToFormat(QTextDocument& document, QTextImageFormat& format, const AttachedFile& file, bool picture)
{
    format.setProperty(FileNameProperty, file.preferredName);
    format.setProperty(FileContentsProperty, file.contents);
    format.setProperty(FilePictureProperty, picture);
    // A picture's bytes are decoded only when the text is laid out.
    static const QImage icon = genericFileIcon();
    if (picture && !file.contents.isEmpty())
        document.addResource(QTextDocument::ImageResource, QUrl(format.name()), file.contents);
    else
        document.addResource(QTextDocument::ImageResource, QUrl(format.name()), icon);
}

void insertAttachment(QTextCursor& cursor, const AttachedFile& file, bool picture, const QString& resourceName)
{
    QTextImageFormat format;
    format.setName(resourceName);
    attachFileToFormat(*cursor.document(), format, file, picture);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QList<Attachment> attachments(const QTextDocument& document)
{
    QList<Attachment> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(FileContentsProperty))
                continue;
            const QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i) {
                if (text[i] != QChar::ObjectReplacementCharacter)
                    continue;
                Attachment attachment;
                attachment.position = fragment.position() + i;
                attachment.file.preferredName = format.property(FileNameProperty).toString();
                attachment.file.contents = format.property(FileContentsProperty).toByteArray();
                attachment.picture = format.property(FilePictureProperty).toBool();
                found.append(attachment);
            }
        }
    }
    return found;
}

QString plainTextWithoutAttachments(const QTextDocument& document)
{
    QString text = document.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

} // namespace StyledText
