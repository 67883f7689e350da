#pragma once

#include "model/Field.h"

#include <QListWidget>

// The merge macros the user may insert: one row per enabled field definition, "{ALIAS}" in a
// small font, coloured by kind (group fields blue, recipient fields violet, custom fields
// black). A click or Return chooses the row's macro.
class MacroList : public QListWidget
{
    Q_OBJECT

public:
    explicit MacroList(QWidget* parent = nullptr);

    void setFields(const QList<FieldPtr>& fields);
    // The definition shown at a row, or null.
    FieldPtr fieldAtIndex(int row) const;
    static QColor colourForType(char type);

Q_SIGNALS:
    void macroChosen(const QString& macro);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QListWidgetItem* item);

    QList<FieldPtr> m_fields;
};
