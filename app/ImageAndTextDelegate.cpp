/*
 * Item delegate that paints a row by hand: a highlight fill when selected, the decoration icon at
 * a size the model can set, and elided text in a colour the model can override. sizeHint uses the
 * same measurements, taking the height from the model when it gives one and otherwise the font
 * height plus 4.
 */
#include "app/ImageAndTextDelegate.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

namespace {

constexpr int Margin = 3;

QSize iconSizeOf(const QModelIndex& index)
{
    // The icon size is read from the role one above Qt::SizeHintRole; without it the icon is 16 by
    // 16.
    const QVariant size = index.data(Qt::SizeHintRole + 1);
    return size.isValid() ? size.toSize() : QSize(16, 16);
}

} // namespace

void ImageAndTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    if (opt.state & QStyle::State_Selected)
        painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));

    QRect textRect = opt.rect;
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    if (!icon.isNull()) {
        const QSize size = iconSizeOf(index);
        // The odd pixel rounds down: a 20-pixel row and a 16-pixel icon give top = y + (20 - 16 +
        // 1) / 2 = y + 2.
        const int top = opt.rect.y() + (opt.rect.height() - size.height() + 1) / 2;
        icon.paint(painter, QRect(QPoint(opt.rect.x() + Margin, top), size));
        // Text starts after margin, icon and margin: with a 16-pixel icon that is 3 + 16 + 3 = 22
        // pixels from the row's left edge.
        textRect.setLeft(opt.rect.x() + Margin + size.width() + Margin);
    } else {
        textRect.setLeft(opt.rect.x() + Margin);
    }
    textRect.translate(0, -1);
    painter->setFont(opt.font);
    // The model decides the colour, selected rows included (the tree's selection is a gradient).
    QColor colour =
        opt.palette.color((opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid())
        colour = qvariant_cast<QBrush>(foreground).color();
    painter->setPen(colour);
    // Text wider than the space left is cut with an ellipsis at the right.
    const QString text = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

QSize ImageAndTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int textWidth = opt.fontMetrics.horizontalAdvance(opt.text);
    const bool hasIcon = !qvariant_cast<QIcon>(index.data(Qt::DecorationRole)).isNull();
    // Width is the text advance plus the icon width plus one Margin: 100 pixels of text with a
    // 16-pixel icon gives 119.
    const int width = textWidth + (hasIcon ? iconSizeOf(index).width() : 0) + Margin;
    const QVariant height = index.data(Qt::SizeHintRole);
    return {width, height.isValid() ? height.toSize().height() : opt.fontMetrics.height() + 4};
}
