#pragma once

#include <QString>

class QLayout;
class QWidget;

// Small pieces every sending dialog shares: the heading row (a 48-point icon beside a bold
// 12-point title) and the names by which screen readers and tests find a control.
namespace DialogParts {

// A row with the named image from the resources (":/icons/<image>.svg") and the title.
QLayout* heading(QWidget* owner, const QString& image, const QString& title);
// objectName ends in the control's kind ("hostLineEdit"); accessibleName is what a person
// reads beside it.
void nameWidget(QWidget* widget, const QString& objectName, const QString& accessibleName);
template <typename W> W* named(W* widget, const QString& objectName, const QString& accessibleName)
{
    nameWidget(widget, objectName, accessibleName);
    return widget;
}

} // namespace DialogParts
