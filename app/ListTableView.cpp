/*
 * Sets up a QTableView as a read-only list with whole-row, multi-row selection, fixed 20-pixel
 * rows and no row header. Return, Enter, Space and Backspace are turned into signals in place of
 * the table's own handling. Focus changes go to the base class first and are then signalled.
 */
#include "app/ListTableView.h"

#include <QHeaderView>
#include <QKeyEvent>

ListTableView::ListTableView(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Fixed row heights keep a list of a million rows as quick as a list of ten.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    setTabKeyNavigation(false);
}

void ListTableView::keyPressEvent(QKeyEvent* event)
{
    // Only these four keys are taken over; every other key reaches QTableView, so arrow keys and
    // Shift or Ctrl selection keep working.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT explored();
        return;
    case Qt::Key_Space:
        Q_EMIT checked();
        return;
    case Qt::Key_Backspace:
        Q_EMIT wentBack();
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

void ListTableView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    Q_EMIT focusGained();
}

void ListTableView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    Q_EMIT focusLost();
}
