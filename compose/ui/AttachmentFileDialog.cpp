/*
 * Opens the modal Qt file dialogs for attaching files, inserting pictures and choosing a folder,
 * unless answers were queued beforehand with answerNext. One queue serves all three paths. Each
 * chooser call takes the oldest queued answer instead of opening a dialog, so answers are used in
 * the order they were added, whichever chooser asks.
 */
#include "compose/ui/AttachmentFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QQueue>

using namespace Qt::StringLiterals;

namespace {

// A function-local static, built on first use; every chooser and answerNext share this one queue.
QQueue<QStringList>& answers()
{
    static QQueue<QStringList> queue;
    return queue;
}

} // namespace

QStringList AttachmentFileDialog::chooseFiles(QWidget* owner, bool pictures, const QString& start)
{
    // A queued answer wins even when it is an empty list, which callers read as a cancelled
    // choice.
    if (!answers().isEmpty())
        return answers().dequeue();
    QFileDialog dialog(owner);
    dialog.setObjectName(u"attachmentFileDialog"_s);
    dialog.setDirectory(start);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::ReadOnly);
    if (pictures) {
        dialog.setWindowTitle(QCoreApplication::translate("AttachmentFileDialog", "Insert Picture"));
        // Each extension is listed in both cases so that upper-case names match where filters are
        // case-sensitive.
        dialog.setNameFilter(QCoreApplication::translate("AttachmentFileDialog", "Pictures") +
                             u" (*.png *.PNG *.gif *.GIF *.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP)"_s);
    } else {
        dialog.setWindowTitle(QCoreApplication::translate("AttachmentFileDialog", "Attach File"));
    }
    dialog.setWindowModality(Qt::WindowModal);
    // Cancelling or closing the dialog gives an empty list.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString AttachmentFileDialog::chooseFolder(QWidget* owner, const QString& start)
{
    if (!answers().isEmpty())
        return answers().dequeue().value(0);
    QFileDialog dialog(owner, QCoreApplication::translate("AttachmentFileDialog", "Choose Folder"), start);
    dialog.setObjectName(u"folderFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void AttachmentFileDialog::answerNext(const QStringList& paths)
{
    answers().enqueue(paths);
}

int AttachmentFileDialog::pendingAnswers()
{
    return int(answers().size());
}
