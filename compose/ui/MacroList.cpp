/*
 * Shows one row per enabled field and emits the macro ID of the row the user chooses. setFields
 * keeps m_fields parallel to the rows, so a row number indexes the field shown there. A click and
 * Return or Enter on the current item both go through choose, which maps the item back to its
 * field and emits macroChosen with the alias in StringUtilities::stringAsMacroID form.
 */
#include "compose/ui/MacroList.h"

#include "model/StringUtilities.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

MacroList::MacroList(QWidget* parent) : QListWidget(parent)
{
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setToolTip(tr("Click a macro to insert it where you were typing"));
    connect(this, &QListWidget::itemClicked, this, &MacroList::choose);
}

QColor MacroList::colourForType(char type)
{
    switch (type) {
    case Field::TypeGroup:
        return QColor::fromRgbF(0.063f, 0.2f, 0.82f);
    case Field::TypeRecipient:
        return QColor::fromRgbF(0.63f, 0.2f, 0.82f);
    default:
        return QColor(Qt::black);
    }
}

void MacroList::setFields(const QList<FieldPtr>& fields)
{
    clear();
    m_fields.clear();
    // At least 12 pixels per row: font height plus 2. For example, a 14-pixel font gives rows 16
    // pixels high.
    const int rowHeight = qMax(12, fontMetrics().height() + 2);
    for (const FieldPtr& field : fields) {
        if (!field->enabled())
            continue;
        // Appended only when its row is created, which keeps row numbers and m_fields indices the
        // same.
        m_fields.append(field);
        auto* item = new QListWidgetItem(StringUtilities::stringAsMacroID(field->alias()), this);
        item->setForeground(colourForType(field->type()));
        item->setToolTip(field->name());
        item->setSizeHint(QSize(0, rowHeight));
    }
}

FieldPtr MacroList::fieldAtIndex(int row) const
{
    // Out-of-range rows give null, including the -1 that row() returns for an item not in this
    // list.
    return row >= 0 && row < m_fields.size() ? m_fields.at(row) : nullptr;
}

void MacroList::choose(const QListWidgetItem* item)
{
    if (const FieldPtr field = fieldAtIndex(row(item)))
        Q_EMIT macroChosen(StringUtilities::stringAsMacroID(field->alias()));
}

void MacroList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        choose(currentItem());
        return;
    }
    // Every other key keeps the list's own navigation.
    QListWidget::keyPressEvent(event);
}
