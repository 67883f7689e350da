/*
 * Keeps attached files inside a QTextDocument. Each file is one object-replacement character whose
 * image format carries the file's name, its bytes and a picture flag as properties.
 * attachFileToFormat stores these and registers an image resource under the format's name, and
 * insertAttachment uses it to place one file at a cursor. attachments reads them back by scanning
 * every fragment. The other functions work on the same properties: formattingKinds reports which
 * kinds of formatting the text uses, plainCopy rebuilds the document without formatting but keeps
 * the files, and unusedFileName picks a name that clashes with no attached file.
 */
#include "compose/StyledText.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace StyledText {

namespace {

// A plain document glyph standing in for a file shown as an icon.
QImage genericFileIcon()
{
    // A 32 by 40 white image with a one-pixel grey border.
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

// The resource is registered under format.name(), so the name must be set before this call, as
// insertAttachment and plainCopy do. A picture with no bytes falls back to the icon.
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
    // Each attachment takes exactly one character position in the text.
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
            // Adjacent attachments with the same format can share one fragment, so every
            // replacement character is counted on its own. The position of each is the fragment's
            // start plus its offset.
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
    // Only the attachment characters are removed; the rest of the plain text stays as toPlainText
    // gives it.
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QStringList formattingKinds(const QTextDocument& document)
{
    bool fonts = false;
    bool colours = false;
    bool links = false;
    bool lists = false;
    bool layout = false;
    const QFont base = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        lists = lists || block.textList();
        const QTextBlockFormat paragraph = block.blockFormat();
        // AlignAbsolute is masked off so that absolute left counts as plain left. Left or no
        // alignment is the default, while AlignRight, for example, counts as layout.
        const Qt::Alignment horizontal = paragraph.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
        layout = layout || (horizontal != Qt::AlignLeft && horizontal != Qt::Alignment()) || paragraph.indent() > 0 ||
                 paragraph.textIndent() != 0 || paragraph.leftMargin() > 0 || paragraph.rightMargin() > 0 ||
                 paragraph.lineHeightType() != QTextBlockFormat::SingleHeight ||
                 paragraph.hasProperty(QTextFormat::BackgroundBrush);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Attachment fragments are skipped so that their image format is not taken for styled
            // text.
            if (format.hasProperty(FileContentsProperty))
                continue;
            // Resolving against the document's default font fills in unset properties, so only
            // real differences from the base count.
            const QFont font = format.font().resolve(base);
            fonts = fonts || font.bold() || font.italic() || font.underline() || font.strikeOut() ||
                    font.family() != base.family() || font.pointSizeF() != base.pointSizeF() ||
                    format.verticalAlignment() != QTextCharFormat::AlignNormal;
            colours = colours || format.hasProperty(QTextFormat::ForegroundBrush) ||
                      format.hasProperty(QTextFormat::BackgroundBrush);
            links = links || format.isAnchor();
        }
    }
    bool tables = false;
    // Tables are found as child frames of the root frame, not as blocks.
    for (const QTextFrame* frame : document.rootFrame()->childFrames())
        tables = tables || qobject_cast<const QTextTable*>(frame);
    // The kinds always come in this fixed order, translated in the "StyledText" context.
    QStringList kinds;
    if (fonts)
        kinds.append(QCoreApplication::translate("StyledText", "fonts and styles"));
    if (colours)
        kinds.append(QCoreApplication::translate("StyledText", "colours"));
    if (links)
        kinds.append(QCoreApplication::translate("StyledText", "links"));
    if (lists)
        kinds.append(QCoreApplication::translate("StyledText", "lists"));
    if (tables)
        kinds.append(QCoreApplication::translate("StyledText", "tables"));
    if (layout)
        kinds.append(QCoreApplication::translate("StyledText", "alignment and spacing"));
    return kinds;
}

std::unique_ptr<QTextDocument> plainCopy(const QTextDocument& document)
{
    auto copy = std::make_unique<QTextDocument>();
    // The copy is built once, so keeping undo steps would only take memory.
    copy->setUndoRedoEnabled(false);
    copy->setDefaultFont(document.defaultFont());
    QTextCursor out(copy.get());
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A new document already holds one empty block, so a block is added only before the second
        // and later blocks.
        if (!first)
            out.insertBlock(QTextBlockFormat(), QTextCharFormat());
        first = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(FileContentsProperty)) {
                // An empty character format drops every property, including links and colours.
                out.insertText(fragment.text(), QTextCharFormat());
                continue;
            }
            const AttachedFile file{format.property(FileNameProperty).toString(),
                                    format.property(FileContentsProperty).toByteArray()};
            const bool picture = format.property(FilePictureProperty).toBool();
            for (const QChar c : fragment.text()) {
                if (c != QChar::ObjectReplacementCharacter) {
                    out.insertText(QString(c), QTextCharFormat());
                    continue;
                }
                QTextImageFormat image;
                // Keeping the resource name lets attachFileToFormat register the picture or icon
                // in the copy under that same name.
                image.setName(format.toImageFormat().name());
                attachFileToFormat(*copy, image, file, picture);
                out.insertText(QString(c), image);
            }
        }
    }
    return copy;
}

QString unusedFileName(const QTextDocument& document, const QString& name, const QByteArray& contents)
{
    QSet<QString> taken;
    for (const Attachment& attachment : attachments(document)) {
        const QString existing = attachment.file.fileName();
        // The same name with the same bytes is one file shown in two places, so the name is reused
        // as it is.
        if (existing == name && attachment.file.contents == contents)
            return name; // the same file again: one attachment for both places
        taken.insert(existing);
    }
    if (!taken.contains(name))
        return name;
    // A dot at position 0 counts as part of the stem, so ".profile" becomes ".profile (2)". For
    // example, a taken "report.pdf" gives "report (2).pdf", then "report (3).pdf".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = u"%1 (%2)%3"_s.arg(stem).arg(n).arg(extension);
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace StyledText
