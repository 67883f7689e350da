/*
 * Lays out and paints the image objects of a letter body for the text layout, which calls
 * intrinsicSize and then drawObject for each one. Both split on isPicture. A picture is decoded
 * from the file bytes in its format, else from the document's resource, else replaced by a drawn
 * sheet, and cached by resource name. Any other file gets a theme icon chosen by its MIME type,
 * cached by icon name, with its caption below. install empties the picture cache so that names
 * from an earlier document cannot bring back its images.
 */
#include "compose/ui/AttachmentObject.h"

#include "compose/AttachedFile.h"
#include "compose/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Empty space on every side of an object, and the gap between an icon and its caption.
constexpr qreal Margin = 2;
constexpr qreal CaptionGap = 3;

// A sheet of paper with a folded corner, for files whose type has no icon in the theme.
QImage drawnFileIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet is 62% of the size wide and centred, and runs from 8% to 92% of the height; the
    // fold is 30% of the sheet's width. For size 64: w = 39.68, left = 12.16, fold ≈ 11.9.
    const qreal w = size * 0.62;
    const qreal left = (size - w) / 2;
    const qreal top = size * 0.08;
    const qreal bottom = size * 0.92;
    const qreal fold = w * 0.3;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(left + w - fold, top);
    sheet.lineTo(left + w, top + fold);
    sheet.lineTo(left + w, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(110, 110, 110), 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(left + w - fold, top);
    corner.lineTo(left + w - fold, top + fold);
    corner.lineTo(left + w, top + fold);
    painter.setBrush(QColor(225, 225, 225));
    painter.drawPath(corner);
    painter.setPen(QPen(QColor(170, 170, 170), 1.2));
    // The grey text lines start 8% of the size below the fold, are 9% apart, and stop 6% above the
    // bottom.
    for (qreal y = top + fold + size * 0.08; y < bottom - size * 0.06; y += size * 0.09)
        painter.drawLine(QPointF(left + w * 0.15, y), QPointF(left + w * 0.85, y));
    return image;
}

bool isPicture(const QTextFormat& format)
{
    // Without file contents the object counts as a picture (an image from pasted HTML); with
    // contents, only when its picture flag is set.
    return !format.hasProperty(StyledText::FileContentsProperty) ||
           format.property(StyledText::FilePictureProperty).toBool();
}

} // namespace

AttachmentObject::AttachmentObject(QObject* parent) : QObject(parent) {}

void AttachmentObject::install(QTextDocument* document)
{
    m_pictures.clear();
    // The layout then hands every ImageObject character to intrinsicSize and drawObject instead of
    // its default image handler.
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, this);
}

QString AttachmentObject::caption(const QTextFormat& format)
{
    if (isPicture(format))
        return {};
    // An AttachedFile with empty contents is built only to get its fileName from the stored name.
    return AttachedFile{format.property(StyledText::FileNameProperty).toString(), {}}.fileName();
}

QFont AttachmentObject::captionFont()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

QImage AttachmentObject::picture(QTextDocument* document, const QTextFormat& format)
{
    const QString name = format.toImageFormat().name();
    // The key is the image format's name, so two characters with the same resource name share one
    // decoded picture.
    if (const QImage* cached = m_pictures.object(name))
        return *cached;
    QImage image;
    if (format.hasProperty(StyledText::FileContentsProperty))
        image.loadFromData(format.property(StyledText::FileContentsProperty).toByteArray());
    if (image.isNull()) {
        // An image that is not one of our files (pasted HTML): whatever the document holds for it.
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
        if (resource.canConvert<QImage>())
            image = resource.value<QImage>();
        else if (resource.canConvert<QByteArray>())
            image.loadFromData(resource.toByteArray());
    }
    // Nothing decodable in either place: the object still gets a size and a drawing.
    if (image.isNull())
        image = drawnFileIcon(IconSize);
    // The cost is the image size in KB, at least 1, against the cache's total of 64 × 1024. The
    // cache owns the new copy, and the caller gets its own image even if the cache drops it.
    m_pictures.insert(name, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

QImage AttachmentObject::iconFor(const QString& fileName)
{
    static const QMimeDatabase types;
    // Matching by extension only: the file exists only as bytes in the format, so no file is read
    // from disk.
    const QMimeType type = types.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    const QString iconName = type.iconName();
    const auto found = m_icons.constFind(iconName);
    if (found != m_icons.constEnd())
        return *found;
    // Falls back to the generic icon, then to the drawn sheet; the result is cached under the
    // specific icon name either way.
    QIcon icon = QIcon::fromTheme(iconName);
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    const QImage image = icon.isNull() ? drawnFileIcon(IconSize) : icon.pixmap(IconSize, IconSize).toImage();
    m_icons.insert(iconName, image);
    return image;
}

QSizeF AttachmentObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format)
{
    const QTextImageFormat image = format.toImageFormat();
    if (isPicture(format)) {
        QSizeF size = picture(document, format).size();
        // Width and height set in the format win. When only one is set, the other keeps the
        // picture's ratio: a 400 × 300 picture with width 200 gets height 300 × 200 / 400 = 150,
        // then 204 × 154 with margins.
        if (image.width() > 0 && image.height() > 0)
            size = QSizeF(image.width(), image.height());
        else if (image.width() > 0 && size.width() > 0)
            size = QSizeF(image.width(), size.height() * image.width() / size.width());
        else if (image.height() > 0 && size.height() > 0)
            size = QSizeF(size.width() * image.height() / size.height(), image.height());
        return size + QSizeF(2 * Margin, 2 * Margin);
    }
    const QFontMetricsF metrics(captionFont());
    const QSizeF captionSize(metrics.horizontalAdvance(caption(format)), metrics.height());
    // The object is as wide as the wider of icon and caption: a caption 100 wide gives 104, and a
    // height of 64 + text height + 3 + 4.
    return {qMax<qreal>(IconSize, captionSize.width()) + 2 * Margin,
            IconSize + captionSize.height() + CaptionGap + 2 * Margin};
}

void AttachmentObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                  const QTextFormat& format)
{
    const QRectF inner = rect.adjusted(Margin, Margin, -Margin, -Margin);
    if (isPicture(format)) {
        painter->drawImage(inner, picture(document, format));
        return;
    }
    const QString name = caption(format);
    const QImage icon = iconFor(name);
    // The icon is centred across the inner width at its top; the caption fills the space below,
    // centred.
    const QRectF iconRect(inner.left() + (inner.width() - IconSize) / 2, inner.top(), IconSize, IconSize);
    painter->drawImage(iconRect, icon);
    // Saved and restored so that the caption's font and blue pen do not carry over into the
    // layout's painting of the text after it.
    painter->save();
    painter->setFont(captionFont());
    painter->setPen(QColor(0, 0, 255));
    const QRectF captionRect(inner.left(), iconRect.bottom() + CaptionGap, inner.width(),
                             inner.bottom() - iconRect.bottom() - CaptionGap);
    painter->drawText(captionRect, Qt::AlignHCenter | Qt::AlignTop, name);
    painter->restore();
}
