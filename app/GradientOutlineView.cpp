/*
 * A tree view that can paint selected rows as a band with a one-pixel top line, a vertical
 * gradient and a one-pixel bottom line, or leave all drawing to QTreeView. The setters store a
 * flag and repaint the viewport. drawRow checks each row's selection, paints the band across the
 * whole viewport width, and then lets QTreeView draw the cells over it with a transparent
 * highlight. isSelectionActive chooses the blue or grey colours from focus and window activation,
 * and the focus and activation handlers repaint so the colours change at once.
 */
#include "app/GradientOutlineView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

// Double click neither edits nor expands; Return and Enter are reported through explored instead.
GradientOutlineView::GradientOutlineView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
}

void GradientOutlineView::setUsesGradientSelection(bool on)
{
    m_usesGradientSelection = on;
    // The style's own highlight would cover the gradient: make it invisible while the gradient
    // is in use.
    QPalette colours = palette();
    // Switching off restores the application palette's highlight for this widget rather than a
    // remembered value; only the Active and Inactive groups change, so Disabled keeps its own.
    const QPalette standard = QApplication::palette(this);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight,
                         on ? QColor(Qt::transparent) : standard.color(group, QPalette::Highlight));
    }
    setPalette(colours);
    viewport()->update();
}

void GradientOutlineView::setSelectionGradientIsContiguous(bool on)
{
    m_contiguous = on;
    viewport()->update();
}

void GradientOutlineView::setUsesDisabledGradientSelectionOnly(bool on)
{
    m_disabledOnly = on;
    viewport()->update();
}

void GradientOutlineView::setHasBreakBetweenGradientSelectedRows(bool on)
{
    m_break = on;
    viewport()->update();
}

// Active needs disabled-only mode off, focus on the view or a widget inside it, and either this
// window active or no active window in the application at all.
bool GradientOutlineView::isSelectionActive() const
{
    const QWidget* focus = window()->focusWidget();
    const bool focused = focus && (focus == this || isAncestorOf(focus));
    return !m_disabledOnly && focused && (window()->isActiveWindow() || !QApplication::activeWindow());
}

void GradientOutlineView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Return, Enter and Backspace are consumed here and never reach QTreeView.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT explored();
        return;
    case Qt::Key_Backspace:
        Q_EMIT wentBack();
        return;
    default:
        QTreeView::keyPressEvent(event);
    }
}

// The base handler runs first, then a repaint, because isSelectionActive depends on focus.
void GradientOutlineView::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    viewport()->update();
    Q_EMIT focusGained();
}

void GradientOutlineView::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
    Q_EMIT focusLost();
}

bool GradientOutlineView::event(QEvent* event)
{
    // The colours follow the window becoming or ceasing to be the active one.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        viewport()->update();
    return QTreeView::event(event);
}

void GradientOutlineView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_usesGradientSelection || !selectionModel() || !selectionModel()->isSelected(index)) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // The band runs from x 0 to the viewport's width, so it also covers the indentation; with a
    // break, a 20-pixel row gets a 19-pixel band, leaving one unpainted line below.
    QRect rect(0, option.rect.y(), viewport()->width(), option.rect.height());
    if (m_break)
        rect.setHeight(rect.height() - 1);
    paintGradient(painter, rect);
    // The cells draw over the gradient; the highlight colour is transparent meanwhile.
    QTreeView::drawRow(painter, option, index);
}

// Three fills are layered: the whole rect in the top-line colour, then the rect from one pixel
// down in the bottom-line colour, then the gradient over all but that rect's last line. For a
// 19-pixel rect at y 100, the top line is at y 100, the gradient covers y 101 to 117 and the
// bottom line is at y 118.
void GradientOutlineView::paintGradient(QPainter* painter, QRect rect) const
{
    const bool active = isSelectionActive();
    const QColor topLine = active ? QColor(128, 198, 241) : QColor::fromRgbF(0.86f, 0.86f, 0.86f);
    const QColor bottomLine = active ? QColor(55, 110, 215) : QColor::fromRgbF(0.783f, 0.783f, 0.783f);
    const QColor start =
        active ? QColor::fromRgbF(134 / 255.f, 204 / 255.f, 0.98015875f) : QColor::fromRgbF(0.87f, 0.87f, 0.87f);
    const QColor end = active ? QColor(70, 125, 235) : QColor::fromRgbF(0.792f, 0.792f, 0.792f);

    painter->fillRect(rect, topLine);
    rect.setTop(rect.top() + 1);
    painter->fillRect(rect, bottomLine);
    rect.setHeight(rect.height() - 1);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    painter->fillRect(rect, gradient);
}
