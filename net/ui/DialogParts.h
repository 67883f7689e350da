#pragma once

#include <QString>

class QLabel;
class QLayout;
class QPlainTextEdit;
class QWidget;

// What every sending dialog shares: the heading row (a 48-point icon beside a bold 12-point
// title), and the status line and transcript of the windows that talk to a mail server.
// Controls are named through model/ui/NamedWidget.h.
namespace DialogParts {

// A row with the named image from the resources (":/icons/<image>.svg") and the title.
QLayout* heading(QWidget* owner, const QString& image, const QString& title);
// The line telling what an exchange with a server is doing or how it ended: wrapped, and
// selectable so that a reason can be copied.
QLabel* statusLabel(QWidget* owner, const QString& objectName, const QString& accessibleName);
// The lines exchanged with a server, read-only, monospaced and unwrapped
// ("transcriptPlainTextEdit").
QPlainTextEdit* transcriptView(QWidget* owner, const QString& accessibleName);

} // namespace DialogParts
