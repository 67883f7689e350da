#pragma once

#include <QStringList>

class QWidget;

// The file choosers of the message editor: any files for Attach File, picture files (PNG, GIF,
// JPEG, BMP) for Insert Picture; several at once. An empty list means the user cancelled.
// The folder chooser of a personal attachment rule. Tests answer in advance (a folder as a list
// of one path).
namespace AttachmentFileDialog {

// Starts in start (the document's folder).
QStringList chooseFiles(QWidget* owner, bool pictures, const QString& start);
// A folder, starting at start; empty when the user cancelled.
QString chooseFolder(QWidget* owner, const QString& start);

void answerNext(const QStringList& paths);
int pendingAnswers();

} // namespace AttachmentFileDialog
