/*
 * Runs the document Open and Save panels, unless a process-wide queue holds prepared answers. In
 * that case the next answer replaces the panel entirely. answerNext fills the queue and
 * pendingAnswers reports how much of it is left. Each chooseOpenPath or chooseSavePath call uses
 * up one queued answer before any panel is shown.
 */
#include "app/DocumentFileDialog.h"

#include "model/ui/StartFolder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QQueue>

using namespace Qt::StringLiterals;

namespace {

// A function-local static, so the queue is built on first use and shared by every call.
QQueue<QString>& answers()
{
    static QQueue<QString> queue;
    return queue;
}

QString run(QWidget* owner, QFileDialog::AcceptMode mode, const QString& documentPath)
{
    if (!answers().isEmpty()) {
        const QString answer = answers().dequeue();
        // An empty queued answer becomes a null string, the same result a cancelled panel gives.
        return answer.isEmpty() ? QString() : answer;
    }
    QFileDialog dialog(owner);
    dialog.setObjectName(u"documentFileDialog"_s);
    dialog.setDirectory(StartFolder::of(documentPath));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("DocumentFileDialog", "Letterfall documents (*.lfd)"));
    dialog.setDefaultSuffix(u"lfd"_s);
    if (mode == QFileDialog::AcceptOpen)
        dialog.setOption(QFileDialog::ReadOnly);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString DocumentFileDialog::chooseOpenPath(QWidget* owner, const QString& documentPath)
{
    return run(owner, QFileDialog::AcceptOpen, documentPath);
}

QString DocumentFileDialog::chooseSavePath(QWidget* owner, const QString& documentPath)
{
    return run(owner, QFileDialog::AcceptSave, documentPath);
}

void DocumentFileDialog::answerNext(const QString& path)
{
    // A null path is queued as empty, so it still counts as a cancel.
    answers().enqueue(path.isNull() ? u""_s : path);
}

int DocumentFileDialog::pendingAnswers()
{
    return int(answers().size());
}
