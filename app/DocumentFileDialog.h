#pragma once

#include <QString>

class QWidget;

// The Open and Save panels for documents (extension "lfd"). Returns the chosen path, or a null
// string when the user cancelled. Tests answer in advance (an empty answer cancels).
namespace DocumentFileDialog {

QString chooseOpenPath(QWidget* owner);
QString chooseSavePath(QWidget* owner);

void answerNext(const QString& path);
int pendingAnswers();

} // namespace DocumentFileDialog
