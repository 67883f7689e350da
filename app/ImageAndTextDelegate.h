#pragma once

#include <QStyledItemDelegate>

// Draws a row as an icon 3 pixels from the left edge, centred vertically, with the text beside
// it, also centred (one pixel above exact centre). Font and colour come from the model.
class ImageAndTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
