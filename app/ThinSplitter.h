#pragma once

#include <QSplitter>

// The main window's splitter between the tree and the lists, with a thinner handle than the
// style's.
class ThinSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit ThinSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
};
