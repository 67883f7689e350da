#pragma once

#include <QString>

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
