#pragma once

#include <QString>

class QLayout;
class QWidget;

// What every sending dialog shares: the heading row (a 48-point icon beside a bold 12-point
// title). Controls are named through model/ui/NamedWidget.h.
namespace DialogParts {

// A row with the named image from the resources (":/icons/<image>.svg") and the title.
QLayout* heading(QWidget* owner, const QString& image, const QString& title);

} // namespace DialogParts
