/*
 * Window-modal dialog asking for a table's size and whether it has borders. It lays out two spin
 * boxes and a check box in a form, with OK and Cancel wired to accept and reject. The caller reads
 * rows(), columns() and borders() once the dialog closes. The getters read the widgets directly,
 * so they are usable only while the dialog object exists.
 */
#include "compose/ui/TableDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

TableDialog::TableDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"tableDialog"_s);
    setWindowTitle(tr("Insert Table"));
    setWindowModality(Qt::WindowModal);
    m_rows = new QSpinBox(this);
    m_rows->setObjectName(u"rowsSpinBox"_s);
    m_rows->setAccessibleName(tr("Rows"));
    // Rows run from 1 to 100 and columns from 1 to 20, so any result is at least one by one; the
    // default is two by two with borders.
    m_rows->setRange(1, 100);
    m_rows->setValue(2);
    m_columns = new QSpinBox(this);
    m_columns->setObjectName(u"columnsSpinBox"_s);
    m_columns->setAccessibleName(tr("Columns"));
    m_columns->setRange(1, 20);
    m_columns->setValue(2);
    m_borders = new QCheckBox(tr("Borders"), this);
    m_borders->setObjectName(u"bordersCheckBox"_s);
    m_borders->setAccessibleName(tr("Borders"));
    m_borders->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &TableDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TableDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Rows:"), m_rows);
    layout->addRow(tr("Columns:"), m_columns);
    layout->addRow(m_borders);
    layout->addRow(buttons);
}

int TableDialog::rows() const
{
    return m_rows->value();
}

int TableDialog::columns() const
{
    return m_columns->value();
}

bool TableDialog::borders() const
{
    return m_borders->isChecked();
}
