#pragma once

#include <QStringList>

class QWidget;

// The file choosers of the message editor: any files for Attach File, picture files (PNG, GIF,
// JPEG, BMP) for Insert Picture; several at once. An empty list means the user cancelled.
// Tests answer in advance.
namespace AttachmentFileDialog {

QStringList chooseFiles(QWidget* owner, bool pictures);

void answerNext(const QStringList& paths);
int pendingAnswers();

} // namespace AttachmentFileDialog
