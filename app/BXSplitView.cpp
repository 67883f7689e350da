/*
 * A splitter whose handle is four pixels thinner than the style's, never below one pixel, and
 * whose panes never collapse.
 */
#include "app/BXSplitView.h"

#include <algorithm>

BXSplitView::BXSplitView(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent)
{
    setHandleWidth(std::max(1, handleWidth() - 4));
    setChildrenCollapsible(false);
}
