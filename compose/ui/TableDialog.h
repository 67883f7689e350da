#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

// Asks for the rows and columns of a new table, and whether its cells have borders.
class TableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableDialog(QWidget* parent = nullptr);

    int rows() const;
    int columns() const;
    bool borders() const;

private:
    QSpinBox* m_rows = nullptr;
    QSpinBox* m_columns = nullptr;
    QCheckBox* m_borders = nullptr;
};
