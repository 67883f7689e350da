#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class ClipboardCommands;
class MainController;
class QMimeData;
class QWidget;

// Drag and drop of groups and recipients between the tree, the group list, the recipient list
// and other programs. Watches the three views' viewports: a drag starts from the selected rows
// (written like a copy), and a drop is checked and carried out after where it lands and where
// it came from: moves inside a list or the tree, recipients dropped on a group move into it,
// and whatever other programs drop is copied in. A move is carried out whole or not at all: moves
// inside a list reorder the very objects, and recipients dropped on a group where one of their
// addresses is already present all stay where they were, which moveRefused() tells.
class ListDragDrop : public QObject
{
    Q_OBJECT

public:
    // Where a drop lands: a row (for the tree, the row's item) and whether onto it or in front
    // of it. row -1 with onto false: after the last row.
    struct Target
    {
        int row = -1;
        bool onto = false;
    };

    ListDragDrop(MainController& controller, ClipboardCommands& clipboard, QObject* parent = nullptr);

    // Starts watching the views (once they exist).
    void install();

    // view is the tree's, the group list's or the recipient list's view; source is the view a
    // drag of this program came from, or null for one from elsewhere.
    Qt::DropAction validateDrop(QWidget* view, QWidget* source, const QMimeData* data, Target target);
    bool acceptDrop(QWidget* view, QWidget* source, const QMimeData* data, Target target);
    // Fills data as a drag from view would, and notes the dragged rows; false when none.
    bool writeDrag(QWidget* view, QMimeData* data);

Q_SIGNALS:
    // A move was not carried out; message says why, in words for the user.
    void moveRefused(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* viewOfViewport(QObject* viewport) const;
    Target targetAt(QWidget* view, QPoint position) const;
    void startDrag(QWidget* view);
    qsizetype adjustedIndex(qsizetype index) const;
    bool moveRecipientsToGroup(const QMimeData* data, qsizetype groupIndex);

    MainController& m_controller;
    ClipboardCommands& m_clipboard;
    QList<qsizetype> m_draggingIndexes;
    QPointer<QWidget> m_dragSource;
    QPoint m_pressPosition;
    QWidget* m_pressView = nullptr;
};
