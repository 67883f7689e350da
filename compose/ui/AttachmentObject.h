#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// Draws the files of a letter body in the editor: a picture as the picture itself, any other
// file as its icon (64 × 64) with its name below in blue. Installed as the handler of image
// objects in the body's layout, so it reads the file from the character's format rather than
// from the document's resources.
class AttachmentObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int IconSize = 64;

    explicit AttachmentObject(QObject* parent = nullptr);

    // Makes this object draw the image objects of the document, forgetting the pictures of the
    // document before.
    void install(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* document, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int posInDocument,
                    const QTextFormat& format) override;

    // The caption under an icon: the file's name without its mark; empty for a picture.
    static QString caption(const QTextFormat& format);
    static QFont captionFont();

private:
    QImage picture(QTextDocument* document, const QTextFormat& format);
    QImage iconFor(const QString& fileName);

    QCache<QString, QImage> m_pictures{64 * 1024}; // decoded pictures by resource name, cost in KB
    QHash<QString, QImage> m_icons;                // by MIME icon name
};
