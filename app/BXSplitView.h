#pragma once

#include <QSplitter>

// The main window's splitter between the tree and the lists, with a thinner handle than the
// style's.
class BXSplitView : public QSplitter
{
    Q_OBJECT

public:
    explicit BXSplitView(Qt::Orientation orientation, QWidget* parent = nullptr);
};
