#pragma once

#include <QString>

class QWidget;

// The Open and Save panels for documents (extension "lfd"). Returns the chosen path, or a null
// string when the user cancelled. Tests answer in advance (an empty answer cancels).
namespace DocumentFileDialog {

// Both start in the folder of documentPath (the open document), or the home folder.
QString chooseOpenPath(QWidget* owner, const QString& documentPath);
QString chooseSavePath(QWidget* owner, const QString& documentPath);

void answerNext(const QString& path);
int pendingAnswers();

} // namespace DocumentFileDialog
