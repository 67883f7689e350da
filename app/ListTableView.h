#pragma once

#include <QTableView>

// The table of every list in the main window. Reports three keys to its controller (Return
// explores, Space toggles, Backspace goes back) and when it gains or loses the focus.
class ListTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ListTableView(QWidget* parent = nullptr);

Q_SIGNALS:
    void explored();
    void checked();
    void wentBack();
    void focusGained();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
