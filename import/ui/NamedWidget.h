#pragma once

#include <QString>

// Gives a control its object name (ending in its kind, for tests) and its accessible name (for
// screen readers), and returns it.
template <typename T> T* namedWidget(T* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}
