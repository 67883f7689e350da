/*
 * Splitter with a handle four narrower, never under one, and uncollapsible panes.
 */
#include "app/ThinSplitter.h"

#include <algorithm>

ThinSplitter::ThinSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setHandleWidth(std::max(1, handleWidth() - 4));
    setChildrenCollapsible(false);
}
