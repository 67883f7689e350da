#pragma once

#include <QTreeView>

// The navigation tree's view. Reports Return and Backspace to its controller, and can draw the
// selection as a blue gradient (grey while it is not the focused view of the active window).
class GradientOutlineView : public QTreeView
{
    Q_OBJECT

public:
    explicit GradientOutlineView(QWidget* parent = nullptr);

    bool usesGradientSelection() const { return m_usesGradientSelection; }
    void setUsesGradientSelection(bool on);
    bool selectionGradientIsContiguous() const { return m_contiguous; }
    void setSelectionGradientIsContiguous(bool on);
    bool usesDisabledGradientSelectionOnly() const { return m_disabledOnly; }
    void setUsesDisabledGradientSelectionOnly(bool on);
    bool hasBreakBetweenGradientSelectedRows() const { return m_break; }
    void setHasBreakBetweenGradientSelectedRows(bool on);

    // Whether the selection is drawn in the active colours now.
    bool isSelectionActive() const;

Q_SIGNALS:
    void explored();
    void wentBack();
    void focusGained();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool event(QEvent* event) override;

private:
    void paintGradient(QPainter* painter, QRect rect) const;

    bool m_usesGradientSelection = false;
    bool m_contiguous = false;
    bool m_disabledOnly = false;
    bool m_break = false;
};
