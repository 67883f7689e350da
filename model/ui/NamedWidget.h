#pragma once

#include <QString>

class QLabel;
class QWidget;

// Gives a control its object name, ending in its kind ("hostLineEdit", for tests), and its
// accessible name, what a person reads beside it (for screen readers). A label's mnemonic
// marker and closing colon are not part of the name read out.
void nameWidget(QWidget* widget, const QString& objectName, const QString& accessibleName);

template <typename T> T* namedWidget(T* widget, const QString& objectName, const QString& accessibleName)
{
    nameWidget(widget, objectName, accessibleName);
    return widget;
}

// Shows a result (a status, a count, a problem list) in a label that has a fixed accessible
// name: the text also becomes the label's accessible description, so that a screen reader reads
// the result and not only the caption. Rich text is given to it as plain text.
void showResult(QLabel* label, const QString& text);
